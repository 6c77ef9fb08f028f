/*
 * Declares the page builders for the older tests, from the choice of a speciality to an exam or a
 * single task.
 */
#pragma once

class OlderTests;
class Page;

void buildTestsCatsPage(Page& page, OlderTests& older);
void buildTestsTypesPage(Page& page, OlderTests& older);
void buildTestsTypePage(Page& page, OlderTests& older);
void buildExamPage(Page& page, OlderTests& older);
void buildTasksTypesPage(Page& page, OlderTests& older);
void buildTasksTypePage(Page& page, OlderTests& older);
void buildOpenTaskPage(Page& page, OlderTests& older);
