/*
 * Repaints underlined text in a second colour on a click and lets the clock restore the first one
 * 120 ms later.
 */
#include "elements/Link.h"

#include "platform/Clock.h"

namespace {

constexpr Rgb LINK_TEXT_COLOR = 0x002626;
constexpr Rgb LINK_TEXT_A_COLOR = 0x545454;

} // namespace

Link::Link(Clock& clock, const TextFormat& format, const Markup& text, Box size)
    : TextElement(KIND_LINK, format, size)
{
    setColor(LINK_TEXT_COLOR);
    setText(text);
    // The clock is captured by reference, so it must outlive this handler.
    onClick([this, &clock] {
        setColor(LINK_TEXT_A_COLOR);
        clock.after(120ms, *this, [this] { setColor(LINK_TEXT_COLOR); });
    });
}
