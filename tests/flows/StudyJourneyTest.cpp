/*
 * Plays two long journeys with the packaged question bank: an exam without any host, and the stars
 * that open a locked category in a local game. Both answer through answerOnScreen(), which looks
 * the shown question up in the bank, so no question texts are fixed here. That lookup covers the
 * anatomy category alone, and a journey through another one would need its own number.
 */
#include "kit/LocalGame.h"
#include "support/AppTest.h"

namespace {

constexpr int anatomy = 1;

/// The answer on screen that the packaged bank holds right, or one that it holds wrong.
Button& answerOnScreen(Phone& phone, bool right)
{
    AccreditationStore& bank = phone.features().store.accreditation;
    const QStringList shown = phone.texts();
    for (const auto& [id, text] : bank.AcrTeGetQstsLim(anatomy, 0, bank.AcrTeGetQstsCn(anatomy))) {
        if (!shown.contains(QstPartList::parse(text).parts.front().text))
            continue;
        const QString wanted = bank.AcrTeGetQst(anatomy, id)->answers.at(right ? 0 : 1);
        for (int number = 0; number <= 4; ++number)
            if (Button* answer = phone.features().question.answer(number))
                if (answer->text() == wanted)
                    return *answer;
    }
    throw std::runtime_error("no question of the bank in: " + shown.join(" | ").toStdString());
}

class StudyJourney : public AppTest {
protected:
    void tapAndWait(const QString& text)
    {
        tap(text);
        settle();
    }

    // Has to start on the page that lists the categories. The right answers come first, then wrong
    // ones up to 60.
    void takeExam(int rightAnswers)
    {
        tapAndWait("Анатомия");
        for (int question = 0; question < 60; ++question) {
            tap(answerOnScreen(*this, question < rightAnswers));
            advance(1100ms);
            tapAndWait("Далее");
        }
    }
};

TEST_F(StudyJourney, PassAndFailAnExamWithNoHostAndReviewTheErrors)
{
    options.language = "ru";
    launch();
    // Both are taken down before settle(), so that the start-up already finds them missing.
    site().isUp = host().isUp = false;
    settle();
    ASSERT_TRUE(features().session.offlineMode);
    tapAndWait("Аккредитация");
    tapAndWait("Экзамен");

    // 54 of 60 is exactly 90% and passes; 53 is 88.3%, shown as 88%, and fails.
    takeExam(54);
    EXPECT_THAT(texts(), IsSupersetOf({"Экзамен сдан!", "Верных ответов: 54 (90%)"}));
    tapAndWait("Назад");
    takeExam(53);
    EXPECT_THAT(texts(), IsSupersetOf({"Экзамен не сдан", "Верных ответов: 53 (88%)"}));
    tapAndWait("Разбор ошибок");
    // The review covers the latest exam alone: 60 - 53 = 7, where both exams together would give
    // 13.
    EXPECT_EQ(texts().filter("Ваш ответ: ").size(), 7);
    EXPECT_THAT(host().words(), IsEmpty());
}

TEST(WayJourney, EarnTheStarsThatOpenALockedCategory)
{
    LocalGame game;
    Phone& anna = game.addPlayer("anna");
    // Takes a text or a button alike and waits after each tap, so that the answer has been handled
    // before the next step.
    const auto tap = [&](auto&& target) {
        anna.tap(target);
        game.advance(1200ms);
    };
    tap("Doctor's way");
    // The category is still locked, so this tap must leave the player on the same page.
    tap("Physiology");
    ASSERT_EQ(anna.page(), PageId::WayPage);
    tap("Anatomy");
    tap("Question 1");
    for (int question = 1; question < 3; ++question) {
        tap(answerOnScreen(anna, true));
        tap("Next");
    }
    // The third question is missed once and then answered, which leaves the player one short of
    // nine; question 4 makes up the rest.
    tap(answerOnScreen(anna, false));
    tap("Close");
    tap(answerOnScreen(anna, true));
    tap("Exit");
    EXPECT_TRUE(anna.sees("Next category: 8/9"));

    tap("Question 4");
    tap(answerOnScreen(anna, true));
    EXPECT_TRUE(anna.sees("A new category is open!"));
    anna.pressBack();
    game.settle();
    tap("Exit");
    tap("Physiology");
    EXPECT_EQ(anna.title(), "Physiology");
    EXPECT_THAT(anna.faults(), IsEmpty());
}

} // namespace
