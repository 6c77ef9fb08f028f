/*
 * Enters the pictures of the way, the older tests and the accreditation into the gallery. The way
 * is driven by frames pushed in place of the host's replies, while the other two read their
 * themes, questions and tasks from the banks on the phone. The helpers build on each other: a
 * category needs the list of categories, a played exam needs a started one, and a page of the
 * accreditation needs a chosen theme. Most steps settle the phone before the next, since a tap has
 * to find its text or name on the page.
 */
#include "gallery/Scene.h"

namespace {

// Settles after the frame, so that the next step meets the page that the frame brought.
void push(Phone& phone, const QString& frame)
{
    phone.host().push(frame);
    phone.settle();
}

void tap(Phone& phone, const QString& text)
{
    phone.tap(text);
    phone.settle();
}

void showCategories(Phone& phone)
{
    // The request comes first and the pushed frame then stands for the reply to it.
    phone.features().way.goWay();
    push(phone, "ok#70#3/3/1/0!3/2!!#"
                    + inLanguage(phone,
                                 "1/Anatomy/0!2/Physiology/9!40/Obstetrics and gynaecology/12"
                                 "!4/Pharmacology/36!6/Internal medicine/75",
                                 "1/Анатомия/0!2/Физиология/9!40/Акушерство и гинекология/12"
                                 "!4/Фармакология/36!6/Внутренние болезни/75")
                    + "#0");
}

// Opens the first category of showCategories and answers with ten questions. The seconds to wait
// are the last field of the frame: 0 in the plain scene, 170 in those that show a wait.
void showCategory(Phone& phone, int secondsToWait)
{
    showCategories(phone);
    // The text must be the same as in the list that showCategories pushed, in the same language,
    // or there is nothing to tap.
    tap(phone, inLanguage(phone, "Anatomy", "Анатомия"));
    QStringList questions;
    // The number goes into both places marked %1 and the translated word between them, so question
    // 3 becomes "3/", the word and " 3". The scene with the offer taps that very text.
    for (int number = 1; number <= 10; ++number)
        questions << QString("%1/%2 %1").arg(number).arg(phone.ln("Qst"));
    push(phone, "ok#66#" + questions.join('!') + "#" + QString::number(secondsToWait));
}

// Needs no category first: the frame alone brings the question, even from the main page.
void showWayQuestion(Phone& phone)
{
    push(phone, "ok#67#"
                    + inLanguage(phone,
                                 "Question 4!Which nerve is most at risk in a fracture of the "
                                 "surgical neck of the humerus?!2!!Axillary!Radial!Median"
                                 "!The deep branch of the ulnar nerve in the palm",
                                 "Вопрос 4!Какой нерв чаще повреждается при переломе хирургической "
                                 "шейки плечевой кости?!2!!Подмышечный!Лучевой!Срединный"
                                 "!Глубокая ветвь локтевого нерва на ладони"));
}

void judgeWayAnswer(Phone& phone, const QString& verdict)
{
    showWayQuestion(phone);
    push(phone, verdict);
    // Closed before the wait, so that the picture shows the judged question and not a window over
    // it.
    phone.shell().windows.closeWin2();
    phone.advance(1s);
}

// Chooses the second theme, so the bank must hold at least two. Returns the accreditation itself,
// not a copy, for the caller to go on with.
Accreditation& withTheme(Phone& phone)
{
    Accreditation& acr = phone.features().accreditation;
    acr.acrThm = acr.bank.AcrTeGetThms().at(1);
    return acr;
}

void startExam(Phone& phone)
{
    Accreditation& acr = withTheme(phone);
    acr.goAcrTestsExamThm(*acr.acrThm, 60);
    phone.settle();
}

// Plays an exam through by giving the first answer each time, right or wrong.
void playExam(Phone& phone, int questions)
{
    startExam(phone);
    // Set once the exam has started and before the first answer, so that the limit of the run and
    // the rounds of the loop agree.
    phone.features().testRun.examMaxQst = questions;
    for (int question = 0; question < questions; ++question) {
        phone.tapNamed("ans_1");
        // The answer gets its time to be judged before the button for the next question is tapped.
        phone.advance(1500ms);
        phone.tapNamed("ans_next");
        phone.settle();
    }
}

// Opens the first task whose text holds a picture, looking through the themes in order. The return
// leaves both loops at once; if no task matches, no page is opened.
void showTaskWithPicture(Phone& phone)
{
    Accreditation& acr = phone.features().accreditation;
    for (const Theme& theme : acr.bank.AcrTaGetThms())
        for (const ListEntry& task : acr.bank.AcrTaGetQstsLim(theme.id, 0, 30))
            if (task.text.contains("${image=")) {
                acr.acrThm = theme;
                return acr.goAcrTasksID(task.id);
            }
}

// The type 1 set here is the same that older() passes to getTasks, so the two have to change
// together.
OlderTests& inFirstSpeciality(Phone& phone)
{
    OlderTests& older = phone.features().olderTests;
    older.testsType = 1;
    return older;
}

// Views test 2 and then the one after it, which also gives older() its viewed tests.
void showTestWindow(Phone& phone)
{
    inFirstSpeciality(phone);
    phone.open(PageId::TestsTypePage);
    tap(phone, phone.ln("Test") + " 2");
    tap(phone, phone.ln("Next"));
}

/// A page of the accreditation, with a theme and its first question chosen.
Scene themed(const QString& name, PageId page)
{
    // The page is captured by value, as the function runs long after themed() has returned.
    return {name, [page](Phone& phone) {
                Accreditation& acr = withTheme(phone);
                // Relies on the theme that withTheme has just set, and on that theme having a
                // question.
                acr.acrID = acr.bank.AcrTeGetQstsLim(acr.acrThm->id, 0, 1).at(0).id;
                phone.open(page);
            }};
}

/// A page of the older tests, after two of them were viewed.
Scene older(const QString& name, PageId page, std::optional<int> openSection = {})
{
    return {name, [=](Phone& phone) {
                showTestWindow(phone);
                OlderTests& tests = phone.features().olderTests;
                tests.curTaskID = tests.bank.getTasks(1, 0).at(0).id;
                phone.open(page);
                // Asks whether a section was given, not which one: section 0 is opened too, as in
                // the scene of the speciality.
                if (openSection)
                    phone.shell().sections.showHided(*openSection);
            }};
}

const Scenes scenes{
    {"33 way", showCategories},
    {"34 way, category", [](Phone& phone) { showCategory(phone, 0); }},
    {"34 way, wait and offer",
     [](Phone& phone) {
         // The tap comes while 170 seconds are still to wait, which brings up the offer; the next
         // scene is the same without the tap.
         showCategory(phone, 170);
         phone.tap(phone.ln("Qst") + " 3");
     }},
    {"34 way, wait", [](Phone& phone) { showCategory(phone, 170); }},
    {"35 way, question", showWayQuestion},
    {"35 way, report",
     [](Phone& phone) {
         showWayQuestion(phone);
         phone.features().reports.openQstReportWinTask();
     }},
    {"35 way, right", [](Phone& phone) { judgeWayAnswer(phone, "ok#68#1##20/1/2#2#0"); }},
    {"35 way, wrong", [](Phone& phone) { judgeWayAnswer(phone, "error#53#2#0#180"); }},
    older("39 older tests", PageId::TestsCatsPage, 1),
    older("40 older tests, speciality", PageId::TestsTypesPage, 0),
    older("41 older tests, block", PageId::TestsTypePage),
    {"41 older tests, window", showTestWindow},
    older("42 older tests, exam", PageId::ExamPage),
    older("43 older tasks, speciality", PageId::TasksTypesPage),
    older("44 older tasks, block", PageId::TasksTypePage),
    older("45 older task", PageId::OpenTaskPage, 1),
    {"46 accreditation, errors",
     [](Phone& phone) {
         playExam(phone, 5);
         // Found only once the exam has ended, hence the five questions played before it.
         phone.tap(phone.ln("WorkOnErrors"));
     }},
    themed("54 accreditation", PageId::AcrMenuPage),
    themed("55 accreditation, task themes", PageId::AcrTasksAllPage),
    themed("56 accreditation, task blocks", PageId::AcrTasksThmPage),
    themed("57 accreditation, tasks", PageId::AcrTasksThmLimPage),
    {"58 accreditation, task", showTaskWithPicture},
    themed("59 accreditation, exam themes", PageId::AcrTestsExamPage),
    {"60 accreditation, exam", startExam},
    {"60 accreditation, judged",
     [](Phone& phone) {
         // Stops after one answer without going on to the next question, so the judged answer
         // stays in view.
         startExam(phone);
         phone.tapNamed("ans_1");
         phone.advance(1s);
     }},
    {"60 accreditation, result", [](Phone& phone) { playExam(phone, 12); }},
    themed("61 accreditation, training", PageId::AcrTestsTrainExamPage),
    themed("62 accreditation, training themes", PageId::AcrTestsTrainPage),
    themed("63 accreditation, training blocks", PageId::AcrTestsTrainThmPage),
    themed("64 accreditation, question themes", PageId::AcrTestsAllPage),
    themed("65 accreditation, question blocks", PageId::AcrTestsAllThmPage),
    themed("66 accreditation, questions", PageId::AcrTestsAllThmLimPage),
    themed("67 accreditation, question", PageId::AcrTestsIDPage),
};

} // namespace
