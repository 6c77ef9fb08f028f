/*
 * Keeps a running y and puts each new widget there. Texts and rows go through row, which respects
 * the margins; buttons, inputs, check boxes and cards go through span, which starts at the
 * column's left edge. Both finish in continueBelow, which moves y on and never back. Nested
 * columns carry a y of their own, so filling one doesn't move the outer column.
 */
#include "shell/Column.h"

Column::Column(Ui& ui, Node& node, qreal top)
    : Surface(ui, node), width(layout.contMaxW), margin(PADDING), gap(PADDING), y(top)
{
}

// The copy adds to the same node, but its y runs separately: pass its bottom() to this column's
// continueBelow afterwards, or later widgets land on top of the inner ones. With width 300 and
// margin 15, inner(50) begins 65 to the right and is 220 wide.
Column Column::inner(qreal left, qreal right) const
{
    Column column = *this;
    column.left += margin + left;
    column.width = innerWidth() - left - right;
    column.margin = 0;
    return column;
}

Column Column::holder(const QString& name)
{
    Column column(ui, addHolder(name));
    column.node.setPos(left, y);
    column.width = width;
    column.margin = margin;
    return column;
}

Label& Column::label(const Caption& text, TextLook look)
{
    if (look.width == 0)
        look.width = innerWidth();
    return place(addLabel(text, look), look.align);
}

Label& Column::paragraph(const Caption& text, TextLook look)
{
    if (look.width == 0)
        look.width = innerWidth();
    return place(addParagraph(text, look), look.align);
}

Button& Column::button(const Caption& text, Action action, ButtonLook look)
{
    if (look.width == 0)
        look.width = width;
    return span(addButton(text, std::move(action), look));
}

Input& Column::input(const QString& name, InputLook look)
{
    if (look.width == 0)
        look.width = width;
    return span(addInput(name, look));
}

CheckBox& Column::checkBox(const QString& name, const Caption& text, bool checked, Font font)
{
    CheckBox& box = span(addCheckBox(name, text, Box::pixels(width), font));
    if (checked)
        box.setCheck();
    return box;
}

Label& Column::empty(const Caption& text)
{
    return label(text, {.align = Align::Center, .alpha = 0.5});
}

SpriteD& Column::heading(const Caption& text, Align align)
{
    const qreal inset = std::round(PADDING / 1.6);
    auto& card = node.add<SpriteD>(COLOR3, inset, width);
    Column inside(ui, card, inset);
    inside.width = width;
    inside.label(text, {.name = "text", .font = Font::Big, .align = align});
    card.init();
    return span(card);
}

SpriteD& Column::card(const Filler& fill, Rgb color)
{
    auto& card = node.add<SpriteD>(color, PADDING, width);
    Column inside(ui, card, PADDING);
    inside.width = width;
    fill(inside);
    // The card's height comes from its contents, so init follows fill; span reads the card's
    // bottom edge and so follows init.
    card.init();
    return span(card);
}

// The height is known only after filling, and it is taken from how far y moved, so fill must add
// to this same column. With y 100, gap 15 and a row 40 high, the row stands at 115, the band
// covers 100 to 170 and the next thing starts at 185.
void Column::band(Rgb color, qreal alpha, const Action& fill)
{
    const qreal top = y;
    y += gap;
    fill();
    node.fillRect({left, top, width, y - top}, color, alpha);
    y += gap;
}

void Column::row(const std::vector<Node*>& children, Align align, qreal spacing)
{
    qreal height = 0;
    qreal free = innerWidth();
    for (const Node* child : children) {
        height = std::max(height, child->height());
        free -= child->width();
    }
    // One child or none makes no gaps; Justify then skips the division and the child stands at the
    // left margin.
    const qreal gaps = std::max(qreal(children.size()) - 1, 0.0);
    if (align == Align::Justify && gaps > 0)
        spacing = free / gaps;
    // Justified children leave 0 free. In a column 300 wide with margins of 15, children of 50, 60
    // and 40 leave 120, so the spacing is 60 and they stand at 15, 125 and 245.
    free -= spacing * gaps;

    qreal x = left + margin
              + (align == Align::Center  ? free / 2
                 : align == Align::Right ? free
                                         : 0);
    for (Node* child : children) {
        child->setPos(std::round(x), y + std::round((height - child->height()) / 2));
        x += child->width() + spacing;
    }
    continueBelow(y + height);
}
