#pragma once

#include "pages/Page.h"

struct QuizQuestion;

/// The time for a question of a duel or an online tournament, in seconds.
constexpr int quizSeconds = 30;

/// The question "ans_txt" under its picture, on a band that grows with a long text. Both keep
/// `inset` clear of the page's edges.
void addQuestionBlock(Page& page, const QuizQuestion& question, qreal inset);
/// The answers, which are HTML. A tap tells the answer's number, counted from 1.
void addAnswers(Page& page, const std::array<QString, 4>& answers,
                const std::function<void(int)>& onTap);
