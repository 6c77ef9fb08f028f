#pragma once

class DoctorsWay;
class Page;
class Question;
class QuestionReports;
class Shell;
struct TaskRightAnswerRecord;
struct TaskWrongAnswerRecord;

void buildTaskQstPage(Page& page, DoctorsWay& way, Question& question, QuestionReports& reports);

// The server's verdicts, drawn on that page and its result panel.

void showRightWayAnswer(Shell& shell, Question& question, const TaskRightAnswerRecord& verdict);
void showWrongWayAnswer(Shell& shell, Question& question, const TaskWrongAnswerRecord& verdict);
