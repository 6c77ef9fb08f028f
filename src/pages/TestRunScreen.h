#pragma once

#include "features/TestRun.h"

class Page;

/// What sets one kind of run apart from the others.
struct RunKind {
    int secondsPerQuestion = 45;
    int passPercent = 90;
    const char* passedKey = "Examinated";
    const char* failedKey = "ExamFailed";
    std::function<std::optional<RunQuestion>()> draw;
    std::function<void(const QString&)> answer;
    Action timeOut;
    Action next; ///< Builds the run's page again.
    Action back; ///< Leaves the result.
};

/// The run's next question or, after the last one, its result.
void addTestRun(Page& page, TestRun& run, const RunKind& kind);

void buildShowErrorsPage(Page& page, const TestRun& run);
