#pragma once

class Hints;
class Shell;
struct HintList;

/// Fills the box "hintData" under the page's input "hint" with suggestions.
void showHints(Shell& shell, Hints& hints, const HintList& list);
