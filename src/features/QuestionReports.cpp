/*
 * Opens a window for a complaint and sends it with one of two commands. The two openers differ
 * only in the member function they pass to openForm(), which the Send button calls later.
 */
#include "features/QuestionReports.h"

void QuestionReports::openQstReportWin()
{
    openForm(&QuestionReports::sendQstReport);
}

void QuestionReports::openQstReportWinTask()
{
    openForm(&QuestionReports::sendQstReportTask);
}

void QuestionReports::sendQstReport(const QString& complaint)
{
    link.sendCommand(command::reportQst(session, complaint));
}

void QuestionReports::sendQstReportTask(const QString& complaint)
{
    link.sendCommand(command::reportQstTask(session, complaint));
}

void QuestionReports::openForm(void (QuestionReports::*send)(const QString&))
{
    Column window = shell.windows.createWin2();
    const Input& complaint = window.input(
        "report_mess", {.placeholder = "EnterMess", .maxChars = 0, .font = Font::Normal});
    window.paragraph("ReportQstTxt");
    // The text is read at the press, so the input must still exist then. An empty complaint is not
    // sent.
    window.button("Send", [this, send, &complaint] {
        if (!complaint.text().isEmpty())
            (this->*send)(complaint.text());
    });
    shell.windows.initWin2();
}
