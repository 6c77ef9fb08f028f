#pragma once

#include <QFont>

/// The app's font at one size.
struct TextFormat {
    TextFormat() = default;
    TextFormat(const QString& family, int size);

    /// The size of `lines` lines of `letters` letters "w".
    QSizeF sampleSize(int letters, int lines) const;

    QFont font;
    int size = 0; ///< In pixels; 0 when the format has none.
};

/// Loads the embedded font `AppFont` and returns its family name.
QString loadAppFont();
