/*
 * Builds the accreditation pages: a menu, lists of themes, the blocks of a theme, the entries of a
 * block, and at the end one solved question or one task, besides the exam and training runs.
 * Buttons call methods of Accreditation, and the deeper pages read the choice from acr.acrThm,
 * acr.acrPg and acr.acrID, so each depends on what was chosen before it. Tests and tasks share the
 * code for blocks and entries, told apart by a Listing. The button actions hold references to the
 * features, which must therefore outlive the page.
 */
#include "pages/AccreditationPages.h"

#include "features/Accreditation.h"
#include "features/Players.h"
#include "features/Tournaments.h"
#include "pages/PlayPage.h"
#include "pages/StudyViews.h"
#include "pages/TestRunScreen.h"
#include "store/BankText.h"

namespace {

constexpr int questionsInExam = 60;
constexpr int questionsInTraining = 20;

/// How the tests, or the tasks, of a theme are listed.
struct Listing {
    // Key of the word that stands before a range, and the title of the block page while no theme
    // is chosen.
    const char* word;
    // How many entries one block button covers, and how many the entry page reads at a time.
    int blockSize;
    // Both are pointers to methods of the store, called as (acr.bank.*listing.count)(theme), so
    // that one function can serve tests and tasks.
    int (AccreditationStore::*count)(int theme);
    std::vector<ListEntry> (AccreditationStore::*read)(int theme, int offset, int count);
};

constexpr Listing tests{"Tests", Accreditation::questionsInBlock,
                        &AccreditationStore::AcrTeGetQstsCn, &AccreditationStore::AcrTeGetQstsLim};
constexpr Listing tasks{"Tasks", Accreditation::tasksInBlock, &AccreditationStore::AcrTaGetQstsCn,
                        &AccreditationStore::AcrTaGetQstsLim};

void addChoice(Page& page, const Caption& text, Action action)
{
    page.button(text, std::move(action), {.font = Font::Normal});
}

/// A web page may open any page, also before a theme was chosen.
bool checkTheme(Page& page, const Accreditation& acr)
{
    // On false the caller must return at once, for what follows dereferences acrThm, which is an
    // empty optional until a theme is chosen.
    if (!acr.acrThm)
        addNothingChosen(page, "theme");
    return acr.acrThm.has_value();
}

Markup rangeTitle(const Page& page, const Listing& listing, int first, int last)
{
    return page.ln(listing.word) + " [" + first + "-" + last + "]";
}

void addThemes(Page& page, const std::vector<Theme>& themes,
               const std::function<void(const Theme&)>& choose)
{
    if (themes.empty())
        page.empty();
    // bind_front keeps a copy of the theme in the button, since the list itself may be gone by the
    // time of the tap.
    for (const Theme& theme : themes)
        page.button(theme.name, std::bind_front(choose, theme),
                    {.font = Font::Normal, .wraps = true});
}

void addBlocks(Page& page, Accreditation& acr, const Listing& listing,
               const std::function<void(int block)>& choose)
{
    // The title comes before the check, so it needs a fallback for the page without a theme.
    page.setTitle(acr.acrThm ? Caption(acr.acrThm->name) : Caption(listing.word));
    if (!checkTheme(page, acr))
        return;
    const int size = listing.blockSize;
    const int blocks = blocksFor((acr.bank.*listing.count)(acr.acrThm->id), size);
    if (blocks == 0)
        page.empty();
    for (int block = 0; block < blocks; ++block)
        addChoice(page, rangeTitle(page, listing, size * block, size * (block + 1)),
                  std::bind_front(choose, block));
}

void addEntries(Page& page, Accreditation& acr, const Listing& listing,
                const std::function<void(int id)>& choose)
{
    constexpr qsizetype shownLetters = 30;
    // acrPg is the number of a block, counted from 0. With blocks of 50, block 2 reads from offset
    // 100 and is titled [100-149], also when fewer entries are left.
    const int first = listing.blockSize * acr.acrPg;
    page.setTitle(rangeTitle(page, listing, first, first + listing.blockSize - 1));
    if (!checkTheme(page, acr))
        return;
    const auto entries = (acr.bank.*listing.read)(acr.acrThm->id, first, listing.blockSize);
    if (entries.empty())
        page.empty();
    // The text is cut before it becomes markup, so the 30 letters are counted in the stored text.
    // The dots follow a shorter text too.
    for (const auto& [id, text] : entries)
        addChoice(page, "[" + Markup(id) + "] " + Markup::html(text.left(shownLetters)) + "...",
                  std::bind_front(choose, id));
}

/// Those of the task's pictures that the package holds.
std::vector<QImage> loadPictures(const AccreditationStore& bank, const SituationalTask& task)
{
    // The result can be shorter than the list of names: a name without a path is skipped here, and
    // addTask compares the two sizes to notice it.
    std::vector<QImage> pictures;
    for (const QString& name : task.pictureNames)
        if (const auto path = bank.taskPicturePath(name))
            pictures.emplace_back(*path);
    // QImage reports a file that it can't read only by being null. Such an image has width 0, by
    // which addStatementText would divide.
    std::erase_if(pictures, std::mem_fn(&QImage::isNull));
    return pictures;
}

void addStatementText(Column& section, const QString& text, const std::vector<QImage>& pictures)
{
    section.paragraph(Markup::html(text.trimmed()), {.align = Align::Justify});
    const qreal width = section.innerWidth();
    // Each picture fills the width and keeps its proportions: 800 by 600 in a column 400 wide
    // becomes 400 * 600 / 800 = 300 high.
    for (const QImage& picture : pictures)
        section.place(section.node.add<Picture>(
            picture, QSizeF(width, width * picture.height() / picture.width())));
}

/// A statement that lacks one of its pictures does not open by itself.
void addTask(Page& page, const AccreditationStore& bank, const SituationalTask& task)
{
    const std::vector<QImage> pictures = loadPictures(bank, task);
    // Three names with two pictures loaded make the statement incomplete; a task that names no
    // pictures is whole, as 0 equals 0.
    const bool isWhole = std::ssize(pictures) == task.pictureNames.size();
    // The function handed over refers to locals of this one, so it has to run before addTask
    // returns. Only a whole statement is put on a sheet; otherwise the text and the pictures at
    // hand go straight into the section.
    addStatement(page, isWhole, [&](Column& section) {
        const auto fill = [&] { addStatementText(section, task.statement, pictures); };
        isWhole ? addSheet(section, fill) : fill();
    });
    int number = 1;
    for (const SubQuestion& question : task.questions)
        addSubQuestion(page, number++, question);
}

// The first answer in the list is shown as the correct one, so the question must come with its
// answers unshuffled and with at least one, for first() may not be called on an empty list.
void addSolvedQuestion(Page& page, const TestQuestion& question)
{
    addSheet(page, [&] {
        page.paragraph(Markup::html(unescape(question.text)),
                       {.font = Font::Big, .align = Align::Center});
        addAnswerLine(page, "CorrectAns", question.answers.first(), RIGHT_TEXT_COLOR);
    });
}

} // namespace

void buildAcrMenuPage(Page& page, Accreditation& acr, GameSearch& search, Tournaments& tournaments,
                      Players& players)
{
    page.setTitle("SpTests");
    page.heading("Tests");
    addChoice(page, "Exam", [&acr] { acr.goAcrTestsExam(); });
    addChoice(page, "Training", [&acr] { acr.goAcrTestsTrain(); });
    addChoice(page, "AllQst", [&acr] { acr.goAcrTestsAll(); });
    addSearchButtons(page, search, SearchMode::searchPlayAcr, Font::Normal);
    // Opens the tournament list that the quiz uses too, with the kind set to Accreditation.
    addChoice(page, "Tourns", [&tournaments] { tournaments.goTournsAcr(); });
    addChoice(page, "SearchUser", [&players] { players.goSearchPlayer(Players::Accreditation); });
    page.heading("Tasks");
    addChoice(page, "AllTasks", [&acr] { acr.goAcrTasksAll(); });
}

void buildAcrTestsExamPage(Page& page, Accreditation& acr)
{
    page.setTitle("Exam");
    std::vector<Theme> themes = acr.bank.AcrTeGetThms();
    // The entry for all themes is added only beside real ones. Alone it would hide that the bank
    // is empty, because addThemes calls page.empty() only for an empty list.
    if (!themes.empty())
        themes.insert(themes.begin(), {AccreditationStore::anyTheme, page.ln.plain("AllThms")});
    addThemes(page, themes,
              [&acr](const Theme& theme) { acr.goAcrTestsExamThm(theme, questionsInExam); });
}

void buildAcrTestsExamThmPage(Page& page, Accreditation& acr)
{
    page.setTitle("Exam");
    if (!checkTheme(page, acr))
        return;
    // The time and the result texts are not given here, so the defaults hold. When time runs out,
    // the answer is given without a pick.
    addTestRun(page, acr.run,
               {.draw = [&acr] { return acr.drawForExam(); },
                .answer = [&acr](const QString& pick) { acr.answerTestQstAcr(pick); },
                .timeOut = [&acr] { acr.answerTestQstAcr(); },
                .next = [&acr] { acr.goAcrTestsExamThmNext(); },
                .back = [&acr] { acr.goAcrTestsExam(); }});
}

void buildAcrTestsTrainPage(Page& page, Accreditation& acr)
{
    page.setTitle("Training");
    addThemes(page, acr.bank.AcrTeGetThms(),
              [&acr](const Theme& theme) { acr.goAcrTestsTrainThm(theme); });
}

void buildAcrTestsTrainThmPage(Page& page, Accreditation& acr)
{
    // The theme is dereferenced at the tap, not now. addBlocks makes these buttons only when a
    // theme is chosen, and it must still be set by then.
    addBlocks(page, acr, tests, [&acr](int block) {
        acr.goAcrTestsTrainExam(*acr.acrThm, questionsInTraining, block);
    });
}

void buildAcrTestsTrainExamPage(Page& page, Accreditation& acr)
{
    page.setTitle("Training");
    if (!checkTheme(page, acr))
        return;
    // Training differs from the exam in its 60 seconds per question, its own texts for the result
    // and its own handling of a time-out. The way back leads to the blocks of the theme, so it
    // needs acrThm as well.
    addTestRun(page, acr.run,
               {.secondsPerQuestion = 60,
                .passedKey = "ExaminatedTrain",
                .failedKey = "TrainFailed",
                .draw = [&acr] { return acr.drawForTraining(); },
                .answer = [&acr](const QString& pick) { acr.answerTestQstAcr(pick); },
                .timeOut = [&acr] { acr.answerTestQstAcrTrain(); },
                .next = [&acr] { acr.goAcrTestsTrainExamNext(); },
                .back = [&acr] { acr.goAcrTestsTrainThm(*acr.acrThm); }});
}

void buildAcrTestsAllPage(Page& page, Accreditation& acr)
{
    page.setTitle("AllQst");
    addThemes(page, acr.bank.AcrTeGetThms(),
              [&acr](const Theme& theme) { acr.goAcrTestsAllThm(theme); });
}

void buildAcrTestsAllThmPage(Page& page, Accreditation& acr)
{
    addBlocks(page, acr, tests, [&acr](int block) { acr.goAcrTestsAllThmLim(block); });
}

void buildAcrTestsAllThmLimPage(Page& page, Accreditation& acr)
{
    addEntries(page, acr, tests, [&acr](int id) { acr.goAcrTestsID(id); });
}

void buildAcrTestsIDPage(Page& page, Accreditation& acr)
{
    page.setTitle(page.ln("Test") + " " + acr.acrID);
    if (!checkTheme(page, acr))
        return;
    // The question is looked up by theme and id together; when the store returns none, the page is
    // shown as empty.
    if (const auto question = acr.bank.AcrTeGetQst(acr.acrThm->id, acr.acrID))
        addSolvedQuestion(page, *question);
    else
        page.empty();
}

void buildAcrTasksAllPage(Page& page, Accreditation& acr)
{
    page.setTitle("AllTasks");
    addThemes(page, acr.bank.AcrTaGetThms(),
              [&acr](const Theme& theme) { acr.goAcrTasksThm(theme); });
}

void buildAcrTasksThmPage(Page& page, Accreditation& acr)
{
    addBlocks(page, acr, tasks, [&acr](int block) { acr.goAcrTasksThmLim(block); });
}

void buildAcrTasksThmLimPage(Page& page, Accreditation& acr)
{
    addEntries(page, acr, tasks, [&acr](int id) { acr.goAcrTasksID(id); });
}

void buildAcrTasksIDPage(Page& page, Accreditation& acr)
{
    // acrID also serves the page of a single test. It means a task here only because the lookup
    // below goes to the tasks of the store.
    page.setTitle(page.ln("Task") + " " + acr.acrID);
    if (!checkTheme(page, acr))
        return;
    if (const auto task = acr.bank.AcrTaGetQst(acr.acrThm->id, acr.acrID))
        addTask(page, acr.bank, *task);
    else
        page.empty();
}
