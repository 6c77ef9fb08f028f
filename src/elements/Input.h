#pragma once

#include "elements/IntfElement.h"
#include "platform/TextEditor.h"

/// A text input with a placeholder.
class Input final : public IntfElement {
public:
    struct Options {
        QString placeholder;
        int maxChars = 100;   ///< 0: no limit.
        QString allowedChars; ///< Empty: any.
        bool password = false;
    };

    Input(const TextFormat& format, const Options& options, Box size);

    /// Empty also when the user typed exactly the placeholder.
    QString text() const override;
    void setText(const QString& text);
    void setColor(Rgb color) override;
    /// Empties the input, gives up the focus and shows the placeholder again.
    void inputClean();
    /// Takes neither presses nor typing from now on.
    void disable();

    TextEditor& tf;
    /// A tap on the focused input asks to have it scrolled above the soft keyboard.
    Signal<> liftRequested;

private:
    QSizeF textSize() override { return tf.textSize(); }
    void draw() override;
    void onFocusChanged(bool focused);

    QString txt; ///< The placeholder.
    bool wasFocusedAtPress = false;
};
