#pragma once

#include "features/Feature.h"

/// The questions that players write, comment on and vote for.
class QuestionBase final : public Feature {
public:
    using Feature::Feature;

    /// The theme under which the server lists the reported questions.
    static constexpr int reportsTheme = 500;

    void goQstBase();
    void goQstBaseThm(int themeId, const QString& name);
    void backToTheme() { goQstBaseThm(uqThmID, uqThmNm); }

    int uqThmID = 0;
    QString uqThmNm;
};
