#pragma once

#include "features/Feature.h"

class Question;

/// A duel from the player's side: its board, its turns, and invitations to new ones.
class Duel final : public Feature {
public:
    static constexpr int noAnswer = 5;

    Duel(const FeatureContext& context, Question& question);

    /// An empty id stands for the duel in view.
    void openGame(const QString& gameId = {});
    /// Takes that duel into view, unless the id is empty.
    void follow(const QString& gameId);

    /// Asks for what comes next in the player's turn: themes, a question, or the board.
    void startPlay();
    /// 1 for the upper theme, 2 for the lower.
    void chooseTheme(int position);
    void refreshThemes();
    void answerQst(int answer = noAnswer);
    void dellWrongAns();
    /// Warns that leaving the question gives it up.
    void goQstOut();
    void sendWrongAns() { answerQst(); }

    void inviteUser(const QString& login);
    void inviteUserAcr(const QString& login);

    QString curGame; ///< The duel in view; empty for none.

private:
    void onPageBuild(PageId page);
    bool hasGame() const { return !curGame.isEmpty() && curGame != "0"; }

    Question& question;
    bool answered = false; ///< The page shown has asked to play on.
};
