/*
 * Paints the verdict on an answer in timed steps. After a wrong pick, its mark and the sound come
 * at once, the right answer is marked 500 ms later and the overlay follows 500 ms after that.
 * Building a page replaces thisQuestion, to which the delays are tied, and resets both flags.
 */
#include "features/Question.h"

#include "shell/Shell.h"

namespace {

constexpr Millis moment = 500ms;
constexpr int highestAnswer = 9;

} // namespace

Question::Question(Shell& shell) : ansTmr(shell), shell(shell)
{
    // A cancelled page switch lets takeAnswer() succeed again on the same question.
    shell.pageSwitch.cancelled.connect([this] { answeredQ = false; });
    shell.pageSwitch.building.connect([this](PageId) {
        answeredQ = waitNext = false;
        thisQuestion = std::make_unique<QObject>();
    });
}

Button* Question::answer(int number) const
{
    return shell.content.child<Button>("ans_" + QString::number(number));
}

void Question::dimAnswer(int number)
{
    if (Button* button = answer(number))
        button->setMaxAlpha(0.7);
}

void Question::dimAnswers()
{
    for (int number = 0; number <= highestAnswer; ++number)
        dimAnswer(number);
}

void Question::markAnswer(int number, Rgb color)
{
    // The band reaches half a PADDING past the button above and below: with PADDING 10, y 100 and
    // height 40 it covers 95 to 145.
    const qreal PADDING = shell.layout.PADDING;
    if (const Button* button = answer(number))
        shell.content.fillRect(
            {0, button->y() - PADDING / 2, shell.layout.contMaxW, button->height() + PADDING},
            color);
}

void Question::showOkAns(int number)
{
    shell.clock.after(moment, *thisQuestion, [this, number] {
        markAnswer(number, COLOR5);
        // With two right answers two of these delays run; the first sets waitNext, so the second
        // leaves the overlay alone.
        if (!waitNext)
            showNextBt();
    });
}

void Question::showNextBt()
{
    waitNext = true;
    shell.clock.after(moment, *thisQuestion, [this] {
        if (Node* overlay = shell.content.child("ans_next"))
            overlay->show();
    });
}

void Question::showRight(int chosen)
{
    dimAnswers();
    markAnswer(chosen, COLOR5);
    showNextBt();
    shell.sounds.playSound(Sound::Snd6);
}

void Question::showWrong(int chosen, int right)
{
    dimAnswers();
    markAnswer(chosen, COLOR6);
    showOkAns(right);
    shell.sounds.playSound(Sound::Snd10);
}
