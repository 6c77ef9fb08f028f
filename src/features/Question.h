#pragma once

#include "features/Countdown.h"
#include "platform/Color.h"

class Button;

/// The question on screen, on whichever page: its countdown, the marks behind its answers
/// "ans_<n>", and its overlay "ans_next".
class Question {
public:
    explicit Question(Shell& shell);

    /// True for the first caller on this question, who may then send the answer.
    bool takeAnswer() { return !std::exchange(answeredQ, true); }

    /// Null when the page has no such answer.
    Button* answer(int number) const;
    void dimAnswer(int number);
    void dimAnswers();
    /// A band across the page behind the answer.
    void markAnswer(int number, Rgb color);
    /// Marks the right answer after a moment, and then brings the overlay.
    void showOkAns(int number);
    /// Brings the overlay after a moment.
    void showNextBt();
    /// The server's verdict on a game's question, with its marks, its sound and the overlay.
    void showRight(int chosen);
    void showWrong(int chosen, int right);

    Countdown ansTmr;

private:
    Shell& shell;
    /// Owns the delayed marks, so that none of them lands on the next question.
    std::unique_ptr<QObject> thisQuestion = std::make_unique<QObject>();
    bool answeredQ = false;
    bool waitNext = false; ///< The overlay is on its way.
};
