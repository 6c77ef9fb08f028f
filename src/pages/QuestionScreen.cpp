/*
 * Builds the pieces of a page that shows one question: a countdown, a number beside it, answer
 * buttons and a hidden overlay. The number is laid out from the countdown's finished position, so
 * the countdown has to be added first.
 */
#include "pages/QuestionScreen.h"

Button& addCountdown(Page& page, int seconds)
{
    Button& countdown = page.addButton(
        Markup(seconds), {}, {.name = "ans_tmr", .style = BT_STYLE_NOSTRIPE, .letters = 3});
    countdown.setTakesPointer(false);
    return page.place(countdown, Align::Center);
}

Label& addQuestionNumber(Page& page, const Node& countdown, const Markup& text, qreal inset)
{
    const qreal edge = page.width - inset - page.PADDING / 2;
    const qreal room = edge - countdown.right() - page.PADDING / 3;
    Label& label = page.addLabel(text, {.name = "ans_qs", .width = room});
    placeAfter(label, countdown);
    // Measured from the label's own width, so its right end stays at the edge even when the text
    // needs less than the room.
    label.setX(edge - label.width());
    return label;
}

Button& addAnswer(Page& page, int number, const Markup& text, Action action)
{
    const auto onTap = [&pageSwitch = page.shell.pageSwitch, action = std::move(action)] {
        // A tap that comes while the pages are changing is dropped, so it cannot start a second
        // action.
        if (pageSwitch.isAtRest())
            action();
    };
    return page.button(
        text, onTap,
        {.name = "ans_" + QString::number(number), .style = BT_STYLE_BLOCK, .wraps = true});
}

Column addOverlay(Page& page, Action onTap, qreal darkness)
{
    Column overlay(page.ui, page.addHolder("ans_next"));
    overlay.node.setAlpha(0);
    // Hidden as well as transparent, so revealing the overlay takes both a show and a higher
    // alpha.
    overlay.node.hide();
    Node& layer = overlay.addHolder("bg");
    layer.fillRect({{}, page.layout.viewSize()}, BLACK, darkness);
    if (onTap)
        layer.onClick(std::move(onTap));
    return overlay;
}

Column addNextOverlay(Page& page, Action onTap)
{
    Column overlay = addOverlay(page, std::move(onTap));
    overlay.space(14);
    Button& next = overlay.addButton("Next", {}, {.style = BT_STYLE_DARK});
    next.setPlainBackground(COLOR1); // It may come to lie over an answer's text.
    overlay.place(next, Align::Center).setTakesPointer(false);
    return overlay;
}
