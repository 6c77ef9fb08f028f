/*
 * Puts a Qt text widget into the display tree through a proxy item. The constructor makes either a
 * one-line or a multi-line editor, and the other methods tell which by whether `line` is null.
 * What the user types or pastes raises `textChanged` and is cut to the limits by `enforceLimits`;
 * text set by the program goes through `show` with signals blocked and is taken as it is. Focus is
 * watched on the proxy by the event filter.
 */
#include "platform/TextEditor.h"

#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace {

/// Pasted text may bring line ends, and a copied password often ends in one.
QString onOneLine(QString text)
{
    // A run of line ends becomes one space, so "a\r\n\nb" gives "a b". Those at the end are cut
    // off first, or "secret\n" would end in a space.
    static const QRegularExpression lineEnds(R"(\R+)");
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return text.replace(lineEnds, " ");
}

} // namespace

TextEditor::TextEditor(const TextFormat& format, Options options)
    : options(std::move(options)), font(format.font), proxy(new QGraphicsProxyWidget(this))
{
    // Reads the member, because the parameter of the same name has been moved from.
    QWidget* editor = this->options.multiLine ? makeMultiLineEditor() : makeLineEditor();
    editor->setFont(format.font);
    // Lets `setSize` go below the minimum that the widget would otherwise ask for.
    editor->setMinimumSize(1, 1);
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    editor->setAttribute(Qt::WA_TranslucentBackground);
    proxy->setWidget(editor);
    proxy->installEventFilter(this);
}

TextEditor::~TextEditor()
{
    // The editor loses the focus as it goes, when there is no one left to tell.
    proxy->removeEventFilter(this);
    proxy->widget()->disconnect(this);
}

QWidget* TextEditor::makeLineEditor()
{
    line = new QLineEdit;
    line->setFrame(false);
    line->setEchoMode(options.password ? QLineEdit::Password : QLineEdit::Normal);
    connect(line, &QLineEdit::textChanged, this, [this] { enforceLimits(); });
    return line;
}

QWidget* TextEditor::makeMultiLineEditor()
{
    lines = new QPlainTextEdit;
    lines->setFrameShape(QFrame::NoFrame);
    lines->setLineWrapMode(QPlainTextEdit::NoWrap);
    lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines->document()->setDocumentMargin(1);
    connect(lines, &QPlainTextEdit::textChanged, this, [this] { enforceLimits(); });
    return lines;
}

QString TextEditor::text() const
{
    return line ? line->text() : lines->toPlainText();
}

int TextEditor::cursor() const
{
    return line ? line->cursorPosition() : lines->textCursor().position();
}

void TextEditor::setText(const QString& text)
{
    show(text, isFocused() ? int(text.size()) : 0);
}

void TextEditor::show(const QString& text, int cursor)
{
    // Keeps the change from coming back through `textChanged` into `enforceLimits`, which itself
    // calls this method.
    const QSignalBlocker quiet(proxy->widget());
    acceptedLength = text.size();
    if (line) {
        line->setText(text);
        line->setCursorPosition(cursor);
    } else {
        lines->setPlainText(text);
        QTextCursor place = lines->textCursor();
        place.setPosition(cursor);
        lines->setTextCursor(place);
    }
    repaint();
}

/// Takes back what may not be typed. However text came in, it ends at the cursor.
void TextEditor::enforceLimits()
{
    const QString typed = text();
    QString before = typed.left(cursor());
    const QString after = typed.mid(cursor());
    if (line)
        before = onOneLine(before);
    if (!options.allowedChars.isEmpty())
        before.removeIf([&](QChar letter) { return !options.allowedChars.contains(letter); });
    if (options.maxChars > 0) {
        // The limit cuts what was just entered, not what follows the cursor. With a limit of 5,
        // pasting "XYZ" into "abcd" after "ab" leaves 5 - 2 = 3 characters before the cursor, so
        // the result is "abXcd". Text that the program set beyond the limit may stay but not grow.
        before.truncate(std::max<qsizetype>(options.maxChars, acceptedLength) - after.size());
        // The cut may fall inside a surrogate pair, and half a character must not stay behind.
        if (!before.isEmpty() && before.back().isHighSurrogate())
            before.chop(1);
    }
    acceptedLength = before.size() + after.size();
    // Text within the limits is left alone, since setting it anew would clear the undo history.
    if (before + after != typed)
        show(before + after, int(before.size()));
}

void TextEditor::setPlaceholder(const QString& placeholder)
{
    placeholderText = placeholder;
    // Set by name, as both kinds of widget have this property but share no class that declares it.
    proxy->widget()->setProperty("placeholderText", placeholder);
    repaint();
}

void TextEditor::setColors(Rgb text, Rgb placeholder)
{
    QPalette palette = proxy->widget()->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, tint(text));
    palette.setColor(QPalette::PlaceholderText, tint(placeholder));
    proxy->widget()->setPalette(palette);
}

void TextEditor::setSize(QSizeF size)
{
    setContentRect({{}, size});
    proxy->resize(size);
    fitPlaceholder();
}

void TextEditor::fitPlaceholder()
{
    if (!line)
        return;
    constexpr qreal lineEditMargins = 6;
    // While the field is empty, the font shrinks a pixel at a time until the placeholder fits, but
    // to no less than two thirds: from 20 pixels down to 13 at most. With text in the field the
    // full size returns.
    const int smallest = font.pixelSize() * 2 / 3;
    const qreal room = contentRect().width() - lineEditMargins;
    QFont fitted = font;
    while (text().isEmpty() && fitted.pixelSize() > smallest
           && QFontMetricsF(fitted).horizontalAdvance(placeholderText) > room)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    line->setFont(fitted);
}

QSizeF TextEditor::textSize() const
{
    // A password is measured by the masking characters on show, not by its letters, and an empty
    // field by its placeholder.
    const QString shown = line ? line->displayText() : text();
    return QFontMetricsF(font).size(0, shown.isEmpty() ? placeholderText : shown);
}

bool TextEditor::isFocused() const
{
    return proxy->hasFocus();
}

void TextEditor::focus()
{
    // Through the widget, since the proxy passes input-method text only to a focused widget.
    proxy->widget()->setFocus(Qt::MouseFocusReason);
    proxy->setFocus(Qt::MouseFocusReason);
    QGuiApplication::inputMethod()->show();
}

void TextEditor::blur()
{
    proxy->clearFocus();
}

void TextEditor::setFocusable(bool focusable)
{
    // Widget and proxy each have a policy of their own, and both must agree for the editor to
    // refuse the focus.
    const Qt::FocusPolicy policy = focusable ? Qt::StrongFocus : Qt::NoFocus;
    proxy->widget()->setFocusPolicy(policy);
    proxy->setFocusPolicy(policy);
}

bool TextEditor::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        focusChanged(event->type() == QEvent::FocusIn);
    // The filter only watches; the proxy still handles each event itself.
    return false;
}
