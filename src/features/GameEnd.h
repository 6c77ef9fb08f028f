#pragma once

#include "features/Feature.h"

class Duel;
struct EndGameRecord;

/// Brings the end page a moment after a game is over, unless the player is busy with another.
/// Nothing that is tapped or that comes in that moment keeps it away.
class GameEnd final : public Feature {
public:
    GameEnd(const FeatureContext& context, const Duel& duel);

    void onGameOver(const QString& record);

private:
    bool mayInterrupt(const EndGameRecord& record) const;
    void showEndPage() { pageSwitch.openWith(PageId::EndPage, endGameData); }

    const Duel& duel;
    Timer endGameTmr;
    QString endGameData;
};
