#pragma once

#include "host/bank/Question.h"

namespace host {

struct Theme {
    int id = 0;
    QString name;

    /// In stored order, each with its right answer first.
    QList<Question> questions;
};

/// The packaged questions, read once. Broken rows and themes too small to play are left out; a
/// file that cannot be read leaves the bank empty.
class Bank {
public:
    static constexpr int smallestTheme = 10;

    explicit Bank(const QString& path);

    const QList<Theme>& themes() const { return all; }
    const Theme* find(int themeId) const;
    QString themeName(int themeId) const;

    /// Refuses to go on with an empty bank.
    void requireQuestions() const;

    /// One of the avoided themes only when there is no other.
    int drawTheme(const QList<int>& avoided, Dice& dice) const;

    /// Up to `smallestTheme` different questions of a theme, with their answers shuffled.
    QList<Question> draw(int themeId, int count, Dice& dice) const;

    /// The same from all themes.
    QList<Question> drawMixed(int count, Dice& dice) const;

private:
    QList<Theme> all;
};

} // namespace host
