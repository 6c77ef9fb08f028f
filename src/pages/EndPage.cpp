/*
 * Shows how a duel ended: the result picture, the coins and points gained, a reward if there is
 * one, and charts that compare the players. Everything comes from one parsed record and is laid
 * down the page in that order, with a sound at the start and confetti at the end for a win. The
 * charts share one list of results in which the player's own comes first, and the draw note relies
 * on that order. Reward and charts are left out when the record has no data for them.
 */
#include "pages/EndPage.h"

#include "elements/Confetti.h"
#include "features/Account.h"
#include "features/Coins.h"
#include "pages/ShareBar.h"
#include "protocol/records/DuelRecords.h"

namespace {

using Results = std::vector<PlayerResult>;

constexpr qreal resultPictureAspect = 0.5;
constexpr Rgb videoBadgeColor = 0xFF9933;

void addResultPicture(Page& page, int result, Account& account)
{
    // With a page width of 400 and a padding of 10, the picture is 360 by 180.
    const qreal width = page.width - 4 * page.PADDING;
    ImageLoader& picture = page.addPicture(QString("/end_img/0-%1.png").arg(result), width,
                                           resultPictureAspect * width);
    picture.setName("result");
    page.place(picture, Align::Center).onClick([&account] { account.goMainPage(); });
}

Node& addVideoBadge(Page& page, Coins& coins)
{
    const qreal inset = std::round(page.PADDING / 3);
    Surface badge(page.ui, page.addHolder());
    // The price is placed first because the badge's size follows from its right and bottom edges.
    // The double inset at the left leaves room for the stripe and a gap.
    Node& price = badge.addWithIcon(QString("+2"), "CoinImg", {.font = Font::Big, .color = WHITE});
    price.setPos(2 * inset, inset);
    const QSizeF size(price.right() + inset, price.bottom() + inset);
    badge.node.fillRect({{}, size}, videoBadgeColor, 0.7);
    badge.node.fillRect({0, 0, inset, size.height()}, COLOR1);
    // A tap on the price or its icon then counts as a tap on the badge.
    badge.node.setChildrenTakePointer(false);
    badge.node.onClick([&coins] { coins.goRewVideo(); });
    return badge.node;
}

void addGains(Column& column, Node& badge, const EndGameRecord& record)
{
    Node& coins = column.addWithIcon(column.ln.labelled("Coins", record.coins), "CoinImg",
                                     {.font = Font::Big, .width = column.width / 2});
    column.row({&coins, &badge}, Align::Justify);
    column.label(column.ln.labelled("Points", record.points), {.font = Font::Big});
}

/// The text, wrapped beside a square picture at least as high as itself. A text that runs longer
/// than the usual two lines makes room for a taller picture, which narrows it and may make it
/// taller still, up to a picture of a third of the width.
Label& addRewardText(Column& column, const Markup& caption)
{
    // The side grows with each failed try until the text fits or the limit is reached. With a
    // limit of 100 and a first side of 40, a text 60 high is laid out again beside 60, and if it
    // then needs 75, beside 75. The limit is compared exactly, which works because std::min
    // returns that very value.
    const qreal widest = column.innerWidth() / 3;
    qreal side = 4 * column.PADDING;
    for (;;) {
        Label& text =
            column.addParagraph(caption, {.width = column.innerWidth() - side - column.gap});
        if (text.height() <= side || side == widest)
            return text;
        side = std::min(text.height(), widest);
        // A label that did not fit must go before the next try, or it would stay on the page.
        text.removeElem();
    }
}

/// The text with the reward's picture at its left, as high as the text.
void addReward(Column& column, const EndGameRecord& record)
{
    Label& text = addRewardText(column, column.ln("RewardGeted") + ": " + Markup::html("<br>")
                                            + record.rewardText);
    // A short text gets a picture of its own height, which can be smaller than the side that was
    // kept free for it.
    const qreal side = std::min(text.height(), column.innerWidth() / 3);
    column.row({&column.addPicture(rewardPath(record.rewardId), side), &text}, Align::Left,
               column.gap);
}

/// In the charts' order, the player's own first, and under the names that the charts show.
Results chartOrder(const EndGameRecord& record, const QString& login, const QString& you)
{
    Results results = record.players;
    // Needs at least one result, which the caller checks. Own index 2 turns A, B, C, D into C, A,
    // B, D; without an own index the order stays as it is.
    const auto own = results.begin() + record.ownIndex.value_or(0);
    std::rotate(results.begin(), own, own + 1);
    for (PlayerResult& result : results)
        if (result.login == login)
            result.login = you;
    return results;
}

void addChart(Column& column, const char* title, const std::vector<Share>& shares)
{
    // Going on right at the title's bottom leaves out the usual gap, so the bar sits close to it.
    column.y = column.label(column.ln(title) + ":").bottom();
    addShareBar(column, shares);
}

void addRightAnswersChart(Column& column, const Results& results, bool isOwnFirst)
{
    // Several players can share the best count, and each of them is marked good.
    const int best = std::ranges::max(results, {}, &PlayerResult::rightAnswers).rightAnswers;
    std::vector<Share> shares;
    for (const auto& [login, right, seconds] : results)
        shares.push_back({double(right), right == best, right, login});
    addChart(column, "RightAnswers", shares);
    // A draw is noted only if the player is among the best and not alone there: 7, 7, 4 shows it
    // with an own 7, but not with the own 4 in front.
    if (isOwnFirst && shares.front().isGood && std::ranges::count(shares, true, &Share::isGood) > 1)
        column.paragraph("DrawTxt", {.font = Font::Small});
}

void addTimeChart(Column& column, const Results& results)
{
    // Here the smallest value is the good one. It is taken from the list itself, so the exact
    // comparison finds at least one match.
    const double best = std::ranges::min(results, {}, &PlayerResult::seconds).seconds;
    std::vector<Share> shares;
    for (const auto& [login, right, seconds] : results)
        shares.push_back({seconds, seconds == best,
                          Markup(QString::number(seconds)) + " " + column.ln("sec"), login});
    addChart(column, "AnswersTime", shares);
}

void startConfetti(Page& page)
{
    constexpr qreal fastestPixelsPerSecond = 180;
    const QSizeF screen(page.layout.appW, page.layout.appH);
    const Confetti::Attributes attributes{
        .colors = {0x003399, 0xCC0000, 0xCCCC00, 0x00DE00, 0x00DECE},
        .maxPieces = 200,
        .speed = screen.height() / fastestPixelsPerSecond};
    // Height divided by pixels per second gives a time: a screen 720 high yields 4, so taller
    // screens get proportionally more.
    auto& confetti =
        page.node.add<Confetti>(page.ui.clock, page.shell.platform.random, screen, attributes);
    confetti.setName("confetti");
    confetti.start();
}

} // namespace

void buildEndPage(Page& page, const Session& session, Account& account, Coins& coins)
{
    const auto record = EndGameRecord::parse(page.data);
    page.setTitle("GameComplete");
    page.shell.sounds.playSound(record.isWon() ? Sound::Snd8 : Sound::Snd7);
    page.margin = 2 * page.PADDING;
    page.gap = std::round(page.PADDING * 2 / 3);
    addResultPicture(page, record.result, account);
    // The badge is made before the coins line, as addGains sets both in one row.
    addGains(page, addVideoBadge(page, coins), record);
    if (!record.rewardId.isEmpty())
        addReward(page, record);
    if (!record.players.empty()) {
        const Results results = chartOrder(record, session.login(), page.ln.plain("You"));
        addRightAnswersChart(page, results, record.ownIndex.has_value());
        addTimeChart(page, results);
    }
    if (record.isWon())
        startConfetti(page);
}
