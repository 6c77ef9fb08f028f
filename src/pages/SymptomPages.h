#pragma once

class Hints;
class Page;
class Shell;
class SymptomSearch;
struct DiagnosisResultList;

/// Any of the three search pages.
void buildSymptomPage(Page& page, SymptomSearch& search, Hints& hints);
/// Replaces the results on the shown page, if it has a place for them.
void showDiagnosisResults(Shell& shell, SymptomSearch& search, const DiagnosisResultList& list);
