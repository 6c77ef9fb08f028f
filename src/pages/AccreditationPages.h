/*
 * Declares the builders of the accreditation pages, in groups for the exam, the training, the
 * browsing of tests and the browsing of tasks. Apart from the menu, each takes only the page and
 * the Accreditation object, which carries the choices from one page to the next.
 */
#pragma once

class Accreditation;
class GameSearch;
class Page;
class Players;
class Tournaments;

void buildAcrMenuPage(Page& page, Accreditation& acr, GameSearch& search, Tournaments& tournaments,
                      Players& players);

void buildAcrTestsExamPage(Page& page, Accreditation& acr);
/* Without a chosen theme it only says so. */
void buildAcrTestsExamThmPage(Page& page, Accreditation& acr);

void buildAcrTestsTrainPage(Page& page, Accreditation& acr);
void buildAcrTestsTrainThmPage(Page& page, Accreditation& acr);
void buildAcrTestsTrainExamPage(Page& page, Accreditation& acr);

void buildAcrTestsAllPage(Page& page, Accreditation& acr);
void buildAcrTestsAllThmPage(Page& page, Accreditation& acr);
void buildAcrTestsAllThmLimPage(Page& page, Accreditation& acr);
void buildAcrTestsIDPage(Page& page, Accreditation& acr);

void buildAcrTasksAllPage(Page& page, Accreditation& acr);
void buildAcrTasksThmPage(Page& page, Accreditation& acr);
void buildAcrTasksThmLimPage(Page& page, Accreditation& acr);
void buildAcrTasksIDPage(Page& page, Accreditation& acr);
