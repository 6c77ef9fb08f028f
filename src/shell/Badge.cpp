/*
 * Lays out a count, an icon and a highlight leftwards from a fixed right edge. A growing count
 * makes the highlight opaque, and step fades it again frame by frame. After construction or reset
 * the icon and label are hidden until show is called; setCount changes their opacity but doesn't
 * unhide them.
 */
#include "shell/Badge.h"

Badge::Badge(Surface bar, const QString& picture, qreal right)
    : highlight(bar.addHolder()), button(bar.addIcon(picture, 0)),
      label(bar.node.add<Label>(bar.layout.normalFont, unknown, Box::letters(2)))
{
    const qreal height = bar.layout.statusHeight;
    label.setColor(COLOR2);
    label.setAlpha(0);
    label.setPos(right - label.width(), std::round((height - label.height()) / 2));
    button.setSize({std::round(height / 2), height});
    button.setAlpha(0.5);
    button.setX(label.x() - button.width());
    // left() reads the button's x, so the button must have its place before this.
    highlight.fillRect({left(), 0, right - left(), height}, 0xFFC000);
    highlight.setAlpha(0);
    highlight.setTakesPointer(false);
    reset();
}

bool Badge::setCount(int count)
{
    // From unknown (-1) to 5 is no growth, while 5 to 7 is; 7 to 7 or to 3 isn't either.
    const bool grew = shown != unknown && shown < count;
    if (grew)
        highlight.setAlpha(1);
    shown = count;
    label.setText(count);
    label.setAlpha(count == 0 ? 0 : 1);
    button.setAlpha(count == 0 ? 0.5 : 1);
    return grew;
}

void Badge::show()
{
    button.show();
    label.show();
}

void Badge::reset()
{
    shown = unknown;
    label.setText(unknown);
    label.setAlpha(0);
    button.setAlpha(0.5);
    button.hide();
    label.hide();
}

void Badge::onClick(const Action& action)
{
    button.onClick(action);
    label.onClick(action);
}
