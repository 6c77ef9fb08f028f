/*
 * Builds the two pages a duel alternates between: choosing a theme and answering a timed question.
 * Both parse the page's data and store the game's id in the duel before any button can act on it.
 * The paid offers are built in either case and merely hidden when they do not apply, together with
 * the icons laid over them. The question page starts its answer timer last, once everything is in
 * place.
 */
#include "pages/DuelPages.h"

#include "features/Duel.h"
#include "features/Question.h"
#include "features/QuestionReports.h"
#include "pages/QuestionScreen.h"
#include "pages/QuizQuestionView.h"
#include "protocol/records/DuelRecords.h"

namespace {

/// A small picture over one end of a button, which lets taps through to it.
Picture& addIconOn(Page& page, const Button& button, const QString& picture, Qt::Edge end)
{
    Picture& icon = page.addIcon(picture, page.layout.normalFont.size);
    // A negative gap pulls the icon inside the button. For a button starting at 100, an icon 20
    // wide and an inset of 6, the icon covers 106 to 126.
    const qreal inset = end == Qt::LeftEdge ? 1.5 * button.PADDING : button.PADDING / 2.0;
    if (end == Qt::LeftEdge)
        placeBefore(icon, button, -icon.width() - inset);
    else
        placeAfter(icon, button, -icon.width() - inset);
    icon.setTakesPointer(false);
    // Copied only at this moment, so the button's visibility has to be set before its icons are
    // added.
    icon.setVisible(button.visible());
    return icon;
}

void addRefreshOffer(Page& page, Duel& duel, bool isOffered)
{
    // The spaces in the text keep room for the icons at both ends.
    Button& refresh = page.addButton(QString("   = 5  "), [&duel] { duel.refreshThemes(); },
                                     {.name = "refresh", .font = Font::Normal});
    refresh.setY(page.y);
    refresh.setVisible(isOffered);
    addIconOn(page, refresh, "RefImg", Qt::LeftEdge);
    addIconOn(page, refresh, "CoinImg", Qt::RightEdge);
    page.continueBelow(refresh.bottom());
}

void addRemovalOffer(Page& page, Duel& duel, const Node& countdown, bool isOffered)
{
    Button& removal = page.addButton(QString("-25% = 3  "), [&duel] { duel.dellWrongAns(); },
                                     {.name = "del_wr_ans", .font = Font::Normal});
    placeBefore(removal, countdown);
    // The countdown gives the height, then the button goes to the left edge.
    removal.setX(0);
    removal.setVisible(isOffered);
    addIconOn(page, removal, "CoinImg", Qt::RightEdge).setName("del_wr_ans_cn");
}

/// It is set tight, which keeps the last answer's text clear of the overlay's report button.
void addTopRow(Page& page, Duel& duel, const GameQstRecord& record)
{
    const qreal gap = std::floor(page.PADDING / 2);
    page.y = gap;
    // Comes first, as the removal button and the question number are placed by it.
    const Button& countdown = addCountdown(page, quizSeconds);
    addRemovalOffer(page, duel, countdown, record.offersRemoval);
    addQuestionNumber(page, countdown, page.ln.labelled("Qst", record.number));
    page.y = page.bottom() + gap;
}

void addNextWithReport(Page& page, Duel& duel, QuestionReports& reports)
{
    Column overlay = addNextOverlay(page, [&duel] { duel.startPlay(); });
    Button& report = overlay.addButton("ReportQst", [&reports] { reports.openQstReportWin(); },
                                       {.font = Font::Small, .style = BT_STYLE_DARK});
    report.setPlainBackground(COLOR1);
    // The button's bottom edge meets the lower end of the content area.
    overlay.y = page.layout.contMaxH - report.height();
    overlay.place(report, Align::Center);
}

/// Entities still count, tags do not.
std::array<QString, 4> withoutTags(std::array<QString, 4> answers)
{
    // Markup in an answer is shown as typed: "<b>" appears as those three characters, while
    // "&amp;" still reads as an ampersand.
    for (QString& answer : answers)
        answer.replace("<", "&lt;");
    return answers;
}

} // namespace

void buildThemesPage(Page& page, Duel& duel)
{
    const auto choice = ThemeChoiceRecord::parse(page.data);
    page.setTitle("Thm");
    duel.curGame = choice.gameId;
    addRefreshOffer(page, duel, choice.offersRefresh);
    // The duel counts themes from 1, the array from 0.
    for (const int position : {1, 2})
        page.button(choice.themeNames[position - 1],
                    [&duel, position] { duel.chooseTheme(position); }, {.wraps = true});
    // The notice appears only when the player comes straight from a question.
    if (page.shell.pageSwitch.prevPage == PageId::GameQstPage)
        page.shell.notices.showNotice("ThmTurn");
}

void buildGameQstPage(Page& page, Duel& duel, Question& question, QuestionReports& reports)
{
    const auto record = GameQstRecord::parse(page.data);
    page.setTitle("Qst");
    duel.curGame = record.question.gameId;
    addTopRow(page, duel, record);
    addQuestionBlock(page, record.question, page.PADDING);
    addAnswers(page, withoutTags(record.question.answers),
               [&duel](int number) { duel.answerQst(number); });
    addNextWithReport(page, duel, reports);
    // When the time runs out, the question is answered without a number.
    question.ansTmr.start([&duel] { duel.answerQst(); });
}
