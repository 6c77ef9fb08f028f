#pragma once

#include "features/Feature.h"

/// Complaints about the question just played, in a duel or on the doctor's way.
class QuestionReports final : public Feature {
public:
    using Feature::Feature;

    void openQstReportWin();
    void openQstReportWinTask();
    void sendQstReport(const QString& complaint);
    void sendQstReportTask(const QString& complaint);

private:
    void openForm(void (QuestionReports::*send)(const QString&));
};
