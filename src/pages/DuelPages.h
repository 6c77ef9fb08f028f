/*
 * Declares the builders of the duel's theme and question pages.
 */
#pragma once

#include "pages/Page.h"

class Duel;
class Question;
class QuestionReports;

void buildThemesPage(Page& page, Duel& duel);
void buildGameQstPage(Page& page, Duel& duel, Question& question, QuestionReports& reports);
