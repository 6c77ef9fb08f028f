#pragma once

#include "features/Countdown.h"
#include "features/Feature.h"

class Question;
class Tournaments;

/// A game played live, in which everybody gets the same question at the same time.
class OnlineTournament final : public Feature {
public:
    /// The two kinds differ in their command words.
    enum Type { Otn = 1, OTourn };

    OnlineTournament(const FeatureContext& context, Question& question, Tournaments& tournaments);

    void openQuestion(Type type, const QString& record);
    void answerQst2(int answer);
    /// Tells the server that the time is up, which brings the next question.
    void updateOTourn();
    /// Warns that leaving may disqualify the player.
    void goOTournOut();

    Countdown ansTmr2;

private:
    Question& question;
    Tournaments& tournaments;
    Type otnType = Otn;
};
