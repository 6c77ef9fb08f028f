#pragma once

#include "features/Feature.h"

/// Watches the page's input "hint" and asks the server for suggestions when its text changes.
class Hints final : public Feature {
public:
    explicit Hints(const FeatureContext& context);

    /// Watches until the next page build; `knownText` needs no suggestions.
    void startHint(const QString& knownText);
    void stopHint() { hintTimer.stop(); }
    /// Takes a suggestion into the input.
    void setHint(const QString& suggestion);
    void closeHint();

private:
    void findHint();

    Timer hintTimer;
    QString hintText;
};
