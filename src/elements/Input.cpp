/*
 * Puts a text editor into a drawn box and swaps the placeholder with the focus. New text, a change
 * of focus and, in a box that follows its text, a released key all lead to `updateGrafics`, which
 * measures the editor and then calls `draw`.
 */
#include "elements/Input.h"

namespace {

constexpr Rgb INP_BG_COLOR = 0xFFFFFF;
constexpr Rgb INP_TEXT_COLOR = 0x002626;
constexpr Rgb INP_PH_TEXT_COLOR = 0x9C9C9C;
constexpr Rgb INP_BORDER_COLOR = 0x008080;
constexpr Rgb INP_A_BORDER_COLOR = 0x008080;

} // namespace

Input::Input(const TextFormat& format, const Options& options, Box size)
    : IntfElement(KIND_INP, format, size),
      tf(add<TextEditor>(format, TextEditor::Options{options.maxChars, options.allowedChars,
                                                     options.password, isMultiLine()})),
      txt(options.placeholder)
{
    setColor(INP_TEXT_COLOR);
    tf.setPlaceholder(txt);
    updateGrafics();

    tf.focusChanged.connect([this](bool focused) { onFocusChanged(focused); });
    // Width 0 means that the box follows its text, so it is measured again after each key.
    if (box.wd == 0)
        tf.keyReleased.connect([this](int) { updateGrafics(); });
    // Noted at the press because the click handler below focuses the editor itself: the first tap
    // only focuses, and a tap on the focused input asks for the lift.
    pressed.connect([this] { wasFocusedAtPress = tf.isFocused(); });
    onClick([this] {
        if (wasFocusedAtPress)
            liftRequested();
        tf.focus();
    });
}

QString Input::text() const
{
    return tf.text() == txt ? QString() : tf.text();
}

void Input::setText(const QString& text)
{
    tf.setText(text);
    updateGrafics();
}

void Input::setColor(Rgb color)
{
    tf.setColors(color, INP_PH_TEXT_COLOR);
}

void Input::inputClean()
{
    setText({});
    tf.blur();
}

void Input::disable()
{
    setTakesPointer(false);
    tf.setFocusable(false);
}

void Input::onFocusChanged(bool focused)
{
    // The swap comes before the redraw, which measures the editor.
    tf.setPlaceholder(focused ? QString() : txt);
    updateGrafics();
}

void Input::draw()
{
    // The 6.2 paddings are those the base constructor takes off a given width: 4.2 to the left of
    // the text and 2 to its right. With a padding of 4 the text starts at round(16.8) = 17.
    fillBackground(*this, {0, 0, field.width() + 6.2 * PADDING, field.height() + 2 * PADDING},
                   INP_BG_COLOR, 0.5, {INP_BORDER_COLOR, INP_A_BORDER_COLOR}, tf.isFocused());
    tf.setPos(std::round(4.2 * PADDING), PADDING);
    tf.setSize(field);
}
