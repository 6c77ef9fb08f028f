#pragma once

#include "elements/SpriteD.h"
#include "shell/Surface.h"

/// Stacks widgets from the top down, one gap apart. Buttons, inputs, cards and bands span the
/// column; texts and rows keep a margin on both sides.
class Column : public Surface {
public:
    using Filler = std::function<void(Column&)>;

    /// Across the content's width, beginning at `top`.
    Column(Ui& ui, Node& node, qreal top = 0);

    /// A column within this one's margins, less `left` and `right`, beginning at the current
    /// place and with no margin of its own. See `continueBelow`.
    Column inner(qreal left = 0, qreal right = 0) const;
    /// A column on a new container of that name at the current place, which takes no room here.
    Column holder(const QString& name);

    Label& label(const Caption& text, TextLook look = {});
    Label& paragraph(const Caption& text, TextLook look = {});
    Button& button(const Caption& text, Action action, ButtonLook look = {});
    Input& input(const QString& name, InputLook look);
    CheckBox& checkBox(const QString& name, const Caption& text, bool checked,
                       Font font = Font::Normal);
    /// The faint, centred text of a list with nothing in it.
    Label& empty(const Caption& text = "Empty");
    /// A card with one big line.
    SpriteD& heading(const Caption& text, Align align = Align::Left);
    /// A card as high as what `fill` puts into it.
    SpriteD& card(const Filler& fill, Rgb color = COLOR3);
    /// A band behind what `fill` adds, reaching one gap beyond it on both sides.
    void band(Rgb color, qreal alpha, const Action& fill);

    /// Moves a child of this column's node to the current place.
    template <class T>
    T& place(T& child, Align align = Align::Left)
    {
        row({&child}, align);
        return child;
    }
    /// Children side by side, `spacing` apart and centred on the tallest. Justified, the first
    /// and the last stand at the margins.
    void row(const std::vector<Node*>& children, Align align = Align::Left, qreal spacing = 0);
    /// Leaves that many more paddings free.
    void space(qreal paddings = 1) { y += paddings * PADDING; }
    /// Goes on one gap below `bottom`, unless the column is past it already.
    void continueBelow(qreal bottom) { y = std::max(y, std::round(bottom + gap)); }
    /// The lower edge of the last thing placed.
    qreal bottom() const { return y - gap; }
    /// The width between the margins.
    qreal innerWidth() const { return width - 2 * margin; }

    qreal left = 0;
    qreal width;
    qreal margin;
    qreal gap;
    qreal y; ///< The top of the next thing.

private:
    template <class T>
    T& span(T& child)
    {
        child.setPos(left, y);
        continueBelow(child.bottom());
        return child;
    }
};
