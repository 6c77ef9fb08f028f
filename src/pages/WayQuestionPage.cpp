/*
 * Builds a question page with a countdown, stars for the attempts and a result panel laid over it,
 * and later draws the verdict on what is already there. addResultPanel prepares the outcome in
 * advance and hides the texts that depend on the verdict; showRightWayAnswer and
 * showWrongWayAnswer then find them by name and fill or show them. Names such as "ans_next",
 * "plate" and "gold" therefore tie the two stages together, and the verdict functions need this
 * page to be in place.
 */
#include "pages/WayQuestionPage.h"

#include "features/DoctorsWay.h"
#include "features/Question.h"
#include "features/QuestionReports.h"
#include "pages/QuestionScreen.h"
#include "pages/StudyViews.h"

namespace {

constexpr int secondsToAnswer = 140;
constexpr qreal outcomeTop = 5; ///< In paddings.
constexpr Rgb CORRECT_COLOR = 0x00FF00;

QString starName(int number)
{
    return "star" + QString::number(number);
}

std::vector<Node*> addStars(Surface& surface, qreal side)
{
    std::vector<Node*> stars;
    for (int number = 1; number <= DoctorsWay::starsOfQuestion; ++number) {
        stars.push_back(&surface.addIcon("StarImg", side));
        stars.back()->setName(starName(number));
    }
    return stars;
}

/// On the page and on its result panel.
void dimLostStars(const Node& content, int attemptsLeft)
{
    const Node* panel = content.child("ans_next");
    // Runs from the last star down to the first lost one: with 5 stars and 3 attempts left, 5 and
    // 4 are dimmed. Less than 0 counts as 0. The result panel must exist by now, as its stars are
    // dimmed too.
    for (int number = DoctorsWay::starsOfQuestion; number > std::max(attemptsLeft, 0); --number)
        for (const Node* holder : {&content, panel})
            holder->child(starName(number))->setAlpha(0.2);
}

void addAttemptStars(Page& page)
{
    qreal edge = page.width;
    for (Node* star : addStars(page, 2.5 * page.PADDING)) {
        // Laid from the right edge leftwards, so the highest number is leftmost and stars are lost
        // from the left.
        edge -= star->width();
        star->setPos(edge, page.PADDING);
    }
}

TextLook onPanel(const QString& name = {}, Font font = Font::Big, Rgb color = WHITE)
{
    return {.name = name, .font = font, .align = Align::Center, .color = color};
}

/// A dark card down to `last`, which keeps the countdown and the question from showing through the
/// outcome.
void drawPlate(const Column& panel, const Node& last)
{
    constexpr Rgb PLATE_COLOR = 0x0F3D3D;
    const qreal PADDING = panel.PADDING;
    const qreal rim = PADDING / 2;
    const QRectF area(QPointF(rim, rim), QPointF(panel.width - rim, last.bottom() + PADDING));
    Node& plate = *panel.node.child("plate");
    // Drawn afresh at each call, because the plate grows when coins or a reward appear below.
    plate.clearDrawing();
    plate.fillRoundRect(area, PADDING, PLATE_COLOR);
}

void addOutcome(Column panel)
{
    // Added before the texts, which have to lie over it. The panel is a copy, so the wider margin
    // set next does not reach the buttons.
    panel.addHolder("plate");
    panel.margin *= 2;
    panel.space(outcomeTop);
    // A second column at the same height, so that the two verdict texts share one place; a verdict
    // shows the one it needs.
    Column sameHeight = panel;
    panel.paragraph(panel.ln("Correct") + "!", onPanel("right_ans", Font::Big, CORRECT_COLOR))
        .hide();
    sameHeight.paragraph("WayWrongTxt2", onPanel("wrong_ans", Font::Normal)).hide();
    panel.space();
    panel.continueBelow(sameHeight.bottom());
    panel.paragraph("TaskComplete", onPanel());
    panel.row(addStars(panel, 5 * panel.PADDING), Align::Center, panel.PADDING);
    // The plate ends at the points for now; showCoins extends it when it reveals the line below.
    drawPlate(panel, panel.paragraph(panel.ln.labelled("Points", 0), onPanel("points")));
    panel.paragraph(panel.ln.labelled("Coins", 0), onPanel("gold")).hide();
}

Action nextStep(DoctorsWay& way)
{
    // Decided when the page is built. If a category had 10 questions, 9 would lead to 10, and 10
    // back to the category.
    if (way.taskIDN >= DoctorsWay::questionsInCategory)
        return [&way] { way.goTask(); };
    return std::bind_front(&DoctorsWay::goTaskQst, &way, way.taskID, way.taskIDN + 1);
}

/// Opaque, since it stands over the page's text.
Button& addPanelButton(Column& panel, const char* key, Action action, ButtonLook look = {})
{
    look.style = BT_STYLE_DARK;
    Button& button = panel.addButton(key, std::move(action), look);
    button.setPlainBackground(COLOR1);
    return button;
}

void addPanelButtons(Column& panel, DoctorsWay& way, QuestionReports& reports)
{
    const auto report = [&reports] { reports.openQstReportWinTask(); };
    Column top = panel.inner(0, panel.PADDING / 2);
    top.y = 1.5 * panel.PADDING;
    top.place(addPanelButton(panel, "ReportQst", report, {.font = Font::Small}), Align::Right);

    Button& exit = addPanelButton(panel, "Exit", {});
    // Exit has no action of its own and lets the pointer through to the overlay, whose action is
    // goTask.
    exit.setTakesPointer(false);
    Button& next = addPanelButton(panel, "Next", nextStep(way), {.name = "next"});
    panel.y = panel.layout.contMaxH - next.height() - panel.PADDING;
    panel.row({&exit, &next}, Align::Justify);

    Button& help = addPanelButton(panel, "Hint", [&way] { way.goTaskHelp(); }, {.name = "help"});
    // The negative gap pulls the hint back over Next until their right edges meet: if Next ends at
    // 300 and the hint is 100 wide, it starts at 200. The hint begins invisible and does not take
    // the pointer, so Next stays usable.
    placeAfter(help, next, -help.width());
    help.setMaxAlpha(0);
    help.setTakesPointer(false);
}

void addResultPanel(Page& page, DoctorsWay& way, QuestionReports& reports)
{
    Column panel = addOverlay(page, [&way] { way.goTask(); });
    addOutcome(panel);
    // Lets taps on the outcome reach the overlay. This has to run before the buttons are added, or
    // they would stop taking the pointer as well.
    for (Node* shown : panel.node.nodesAbove(*panel.node.child("bg")))
        shown->setTakesPointer(false);
    addPanelButtons(panel, way, reports);
}

void showCoins(Column& panel, int coins)
{
    Label& gold = *panel.node.child<Label>("gold");
    gold.setText(panel.ln("Coins") + ": +" + coins);
    gold.show();
    drawPlate(panel, gold);
}

void addReward(Column& panel, int rewardId)
{
    panel.gap = std::round(panel.PADDING / 3); // Leaves room for the buttons below.
    // The line of coins keeps its place even while hidden, so the reward starts below it in both
    // cases.
    panel.continueBelow(panel.node.child("gold")->bottom());
    Column reward = panel.holder("reward");
    reward.gap = panel.gap;
    reward.node.setTakesPointer(false);
    reward.place(reward.addPicture(rewardPath(QString::number(rewardId)), 6 * reward.PADDING),
                 Align::Center);
    reward.paragraph("NewCatOpened", onPanel({}, Font::Normal));
    drawPlate(panel, reward.node);
}

void markChosen(Question& question, int answer, Rgb color)
{
    // The timer would otherwise go on and send an answer of its own after the verdict.
    question.ansTmr.stop();
    question.dimAnswer(answer);
    question.markAnswer(answer, color);
}

} // namespace

void buildTaskQstPage(Page& page, DoctorsWay& way, Question& question, QuestionReports& reports)
{
    const TaskQstRecord record = TaskQstRecord::parse(page.data);
    page.setTitle(record.title);
    addCountdown(page, secondsToAnswer);
    addAttemptStars(page);
    addSheet(page, [&] { addParts(page, record.question, {.pictureFolder = "/task_img/"}); });
    for (int number = 1; number <= record.answers.size(); ++number)
        addAnswer(page, number, Markup::html(record.answers[number - 1]),
                  [&way, number] { way.answerQstTask(number); });
    addResultPanel(page, way, reports);
    // Has to follow addResultPanel, whose stars are dimmed too. A count of 0 leaves them all
    // bright here.
    if (record.attemptsLeft > 0)
        dimLostStars(page.node, record.attemptsLeft);
    // When time runs out, the answer is sent without a number.
    question.ansTmr.start([&way] { way.answerQstTask(); });
}

void showRightWayAnswer(Shell& shell, Question& question, const TaskRightAnswerRecord& verdict)
{
    markChosen(question, verdict.chosenAnswer, COLOR5);
    question.showNextBt();
    shell.sounds.playSound(Sound::Snd6);

    Column panel(shell.ui, *shell.content.child("ans_next"));
    panel.node.child("right_ans")->show();
    panel.node.child("help")->hide();
    panel.node.child<Label>("points")->setText(shell.ln("Points") + ": +" + verdict.points);
    if (verdict.coins > 0)
        showCoins(panel, verdict.coins);
    if (verdict.rewardId > 0)
        addReward(panel, verdict.rewardId);
}

void showWrongWayAnswer(Shell& shell, Question& question, const TaskWrongAnswerRecord& verdict)
{
    markChosen(question, verdict.chosenAnswer, COLOR6);
    shell.sounds.playSound(Sound::Snd10);
    shell.help.showHelpWin(PageId::TaskQstPage, 1, PageHelp::Forced);

    const Node& panel = *shell.content.child("ans_next");
    panel.child("next")->hide();
    // No count leaves the stars as they are. A count above 0 dims the lost ones and gives a
    // notice; 0 dims them all and shows the wrong-answer text.
    if (!verdict.attemptsLeft)
        return;
    dimLostStars(shell.content, *verdict.attemptsLeft);
    if (*verdict.attemptsLeft > 0)
        return shell.notices.showNotice(shell.ln.labelled("AttemptsLeft", *verdict.attemptsLeft));
    panel.child("wrong_ans")->show();
    question.showNextBt();
}
