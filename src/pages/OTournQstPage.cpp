/*
 * Builds the question page of an online tournament and shows on it who has answered. The build
 * lays out the question, eight empty places along the two sides and an overlay for the wait, then
 * starts the timer that asks the tournament for updates. Each answer passed to
 * showParticipantAnswer fills the first empty place and, if the overlay is there, a tile with the
 * same index. No count is stored: a place is taken once it has children.
 */
#include "pages/OTournQstPage.h"

#include "features/Duel.h"
#include "features/OnlineTournament.h"
#include "features/Players.h"
#include "pages/QuestionScreen.h"
#include "pages/QuizQuestionView.h"
#include "protocol/records/TournamentRecords.h"
#include "shell/Formatting.h"

namespace {

constexpr int placeCount = 8;
constexpr int tilesPerRow = 4;
constexpr qsizetype captionLetters = 7;
constexpr Rgb rightColor = 0x4CDB4C;
constexpr Rgb wrongColor = 0xFF4D4D;

qreal placeWidth(const Layout& layout)
{
    // The unit for this page: a content width of 600 gives 60, used for the places, the question's
    // inset and, doubled, the tiles.
    return std::round(layout.contMaxW / 10);
}

QString placeName(int index)
{
    return "pl_place_" + QString::number(index);
}

void addPlaces(Page& page)
{
    const qreal side = placeWidth(page.layout);
    for (int index = 0; index < placeCount; ++index) {
        const int row = index / 2;
        // Even indexes go to the left edge and odd ones to the right. A place is two squares high,
        // a mark above an avatar: with side 60 and PADDING 20, index 5 lies right in row 2 at y =
        // 2 * 140 = 280.
        page.addHolder(placeName(index))
            .setPos(index % 2 == 0 ? 0 : page.width - side, row * (2 * side + page.PADDING));
    }
}

void addWaitingOverlay(Page& page)
{
    Column overlay = addOverlay(page, {}, 0.7);
    overlay.space(4.6); // Between the countdown, which shows through, and the tiles.
    overlay.paragraph("OnlineTournNextTxt", {.align = Align::Center, .color = WHITE});
}

void fillPlace(Surface place, const ParticipantAnswerRecord& answer, const Action& onTap)
{
    constexpr qreal outline = 2;
    const qreal side = placeWidth(place.layout);
    QPainterPath mark;
    const qreal corner = side / 5;
    // The pen is centred on the path, so the rectangle is drawn in by half its width. With side 60
    // it runs from 1 to 59, and the stroke stays within 0 to 60.
    mark.addRoundedRect(QRectF(outline / 2, outline / 2, side - outline, side - outline), corner,
                        corner);
    place.node.drawPath(mark, tint(answer.isRight ? rightColor : wrongColor),
                        QPen(tint(COLOR1), outline));
    ImageLoader& avatar = place.addPicture(avatarPath(answer.avatarId), side);
    avatar.setY(side);
    avatar.onClick(onTap);
}

void addTile(Surface overlay, int index, const ParticipantAnswerRecord& answer, const Action& onTap)
{
    const qreal side = 2 * placeWidth(overlay.layout);
    // What four tiles leave of the width is split into five gaps, the outer ones included: for
    // width 600 and tiles of 120, (600 - 480) / 5 = 24.
    const qreal gap =
        std::round((overlay.layout.contMaxW - tilesPerRow * side) / (tilesPerRow + 1));
    const QPoint cell(index % tilesPerRow, index / tilesPerRow);
    ImageLoader& tile = overlay.addPicture(avatarPath(answer.avatarId), side);
    tile.setText(cut(answer.login, captionLetters));
    // Index 5 is cell (1, 1), so with those numbers its x is 24 + 144 = 168.
    tile.setPos(QPointF(gap, 8 * overlay.PADDING) + cell * (side + gap));
    tile.onClick(onTap);
}

} // namespace

void buildOTournQstPage(Page& page, OnlineTournament& tournament, Duel& duel)
{
    const auto record = OTournQstRecord::parse(page.data);
    page.setTitle("Qst");
    // Sets the duel's current game to the one this question belongs to.
    duel.curGame = record.question.gameId;
    if (record.number == 1)
        page.shell.sounds.playSound(Sound::Snd9);

    // The places fill up while the player still reads, so the question keeps clear of them.
    const qreal inset = placeWidth(page.layout);
    addQuestionNumber(page, addCountdown(page, quizSeconds),
                      Markup(record.counter) + " " + page.ln("Qst"), inset);
    addQuestionBlock(page, record.question, inset);
    addAnswers(page, record.question.answers,
               [&tournament](int number) { tournament.answerQst2(number); });
    addPlaces(page);
    addWaitingOverlay(page);
    tournament.ansTmr2.start([&tournament] { tournament.updateOTourn(); });
}

void showParticipantAnswer(Shell& shell, const ParticipantAnswerRecord& answer, Players& players)
{
    // The login is copied, because a tap can come long after the record is gone.
    const Action showPlayer = [&players, login = answer.login] { players.showUserInfo(login); };
    for (int index = 0; index < placeCount; ++index) {
        Node* place = shell.content.child(placeName(index));
        // Missing places are skipped like taken ones, so the call does nothing on another page or
        // once all eight are full.
        if (!place || !place->nodes().empty())
            continue;
        fillPlace({shell.ui, *place}, answer, showPlayer);
        if (Node* overlay = shell.content.child("ans_next"))
            addTile({shell.ui, *overlay}, index, answer, showPlayer);
        return;
    }
}
