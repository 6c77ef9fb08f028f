#pragma once

#include "pages/Page.h"

// The pieces that every page with a timed question is made of. `Question` brings them to life.

/// The countdown "ans_tmr", in the middle of a row of its own.
Button& addCountdown(Page& page, int seconds);
/// The label "ans_qs", at the right end of the countdown's row, less `inset`.
Label& addQuestionNumber(Page& page, const Node& countdown, const Markup& text, qreal inset = 0);
/// The answer "ans_<number>", as high as its text needs.
Button& addAnswer(Page& page, int number, const Markup& text, Action action);
/// The hidden overlay "ans_next", which darkens the view. The column is for what stands on it.
Column addOverlay(Page& page, Action onTap, qreal darkness = 0.5);
/// The overlay with the word Next on it.
Column addNextOverlay(Page& page, Action onTap);
