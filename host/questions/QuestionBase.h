#pragma once

#include "host/players/Society.h"

namespace host {

/// The questions that players write, by the bank's themes. A new base starts with a few of the
/// bank's own, so that there is something to discuss.
class QuestionBase {
public:
    /// The theme that holds the questions complained about.
    static constexpr int reportsTheme = 500;

    QuestionBase(Ground& ground, const Bank& bank, Society& society);

    void addCommands(Commands& commands);

    /// The question that a command names by author and id; refuses one that does not exist.
    Row named(const Request& request);

    /// Copies a question of the game into a theme, and returns the copy's id.
    int addFromGame(PlayerId author, int theme, const Question& question);

private:
    void listThemes(Request& request);
    void listQuestions(Request& request);
    void showQuestion(Request& request);
    void addQuestion(Request& request);
    void editQuestion(Request& request);

    int insert(PlayerId author, int theme, const QStringList& texts, bool fromGame);
    void addSamples();

    Ground& ground;
    const Bank& bank;
    Society& society;
};

} // namespace host
