#pragma once

#include "platform/Node.h"
#include "platform/TextFormat.h"

class QGraphicsProxyWidget;
class QLineEdit;
class QPlainTextEdit;

/// An editable text on a transparent ground: cursor, selection, clipboard and input methods are
/// those of Qt's own editors.
class TextEditor final : public Node {
public:
    struct Options {
        int maxChars = 0;     ///< 0: no limit.
        QString allowedChars; ///< Empty: any.
        bool password = false;
        bool multiLine = false;
    };

    TextEditor(const TextFormat& format, Options options);
    ~TextEditor() override;

    QString text() const;
    /// The limits bind what the user types, not a text that is set here.
    void setText(const QString& text);
    /// Shown while the editor is empty.
    void setPlaceholder(const QString& placeholder);
    void setColors(Rgb text, Rgb placeholder);
    void setSize(QSizeF size);
    /// The size that the text, or else the placeholder, needs.
    QSizeF textSize() const;

    bool isFocused() const;
    /// Takes the keyboard focus and asks for the soft keyboard.
    void focus();
    void blur();
    void setFocusable(bool focusable);

    Signal<bool> focusChanged;
    Signal<int> keyReleased; ///< With a Qt::Key; raised by the stage.

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QWidget* makeLineEditor();
    QWidget* makeMultiLineEditor();
    int cursor() const;
    void show(const QString& text, int cursor);
    void enforceLimits();
    /// A placeholder that is too long for the line is set smaller.
    void fitPlaceholder();

    Options options;
    QFont font;
    QLineEdit* line = nullptr;
    QPlainTextEdit* lines = nullptr;
    QGraphicsProxyWidget* proxy;
    QString placeholderText;
    qsizetype acceptedLength = 0;
};
