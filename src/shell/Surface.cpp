#include "shell/Surface.h"

#include "elements/RewardsPlace.h"

namespace {

Qt::Alignment alignmentOf(Align align)
{
    constexpr Qt::AlignmentFlag flags[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                           Qt::AlignJustify};
    return flags[int(align)];
}

Label& styled(Label& label, const TextLook& look)
{
    label.setName(look.name);
    label.setColor(look.color);
    label.setAlpha(look.alpha);
    return label;
}

Box boxOf(const ButtonLook& look)
{
    if (look.letters > 0 || look.width <= 0)
        return Box::letters(look.letters);
    return look.wraps ? Box::wrapped(look.width) : Box::pixels(look.width);
}

qreal middleOf(const Node& node, const Node& anchor)
{
    return anchor.y() + std::round((anchor.height() - node.height()) / 2);
}

} // namespace

Surface::Surface(Ui& ui, Node& node)
    : ui(ui), node(node), layout(ui.layout), ln(ui.language.ln), PADDING(layout.PADDING)
{
}

Label& Surface::addLabel(const Caption& text, const TextLook& look)
{
    auto& label = node.add<Label>(layout.format(look.font), text.in(ln));
    label.limitWidth(look.width != 0 ? look.width : layout.contMaxW - 2 * PADDING);
    return styled(label, look);
}

Label& Surface::addParagraph(const Caption& text, const TextLook& look)
{
    const qreal width = look.width > 0 ? look.width : layout.contMaxW - 2 * PADDING;
    auto& label = node.add<Label>(layout.format(look.font), text.in(ln), Box::wrapped(width));
    if (look.align != Align::Left)
        label.tf.setAlignment(alignmentOf(look.align));
    return styled(label, look);
}

Link& Surface::addLink(const Caption& text, Action action, Font font)
{
    auto& link = node.add<Link>(ui.clock, layout.format(font), text.in(ln));
    link.onClick(std::move(action));
    return link;
}

Button& Surface::addButton(const Caption& text, Action action, const ButtonLook& look)
{
    auto& button =
        node.add<Button>(ui.clock, layout.format(look.font), text.in(ln), boxOf(look), look.style);
    button.setName(look.name);
    if (!look.shrinks)
        button.tf.setShrinks(false);
    if (look.style == BT_STYLE_BLOCK)
        button.tf.setAlignment(Qt::AlignHCenter);
    if (!look.enabled)
        button.setMaxAlpha(0.5);
    else if (action)
        button.onClick(std::move(action));
    return button;
}

Input& Surface::addInput(const QString& name, const InputLook& look)
{
    const Input::Options options{.placeholder = look.placeholder.in(ln).plainText(),
                                 .maxChars = look.maxChars,
                                 .password = look.password};
    auto& input = node.add<Input>(layout.format(look.font), options,
                                  Box::pixels(look.width > 0 ? look.width : layout.contMaxW));
    input.setName(name);
    input.liftRequested.connect([&ui = ui, &input] { ui.inputLifted(input.scenePos().y()); });
    return input;
}

CheckBox& Surface::addCheckBox(const QString& name, const Caption& text, Box size, Font font)
{
    auto& box = node.add<CheckBox>(layout.format(font), text.in(ln).plainText(), size);
    box.setName(name);
    return box;
}

RoundLine& Surface::addProgress(const Caption& text, double share, Rgb color, qreal width,
                                Font font, RoundLine::Style style)
{
    auto& bar = node.add<RoundLine>(color, layout.format(font), layout.smallFont, width, style);
    bar.setText(text.in(ln));
    bar.setPer(share);
    return bar;
}

Picture& Surface::addIcon(const QString& picture, qreal side, Action action)
{
    auto& icon = node.add<Picture>(picture, QSizeF(side, side));
    if (action)
        icon.onClick(std::move(action));
    return icon;
}

ImageLoader& Surface::addPicture(const QString& path, qreal width, qreal height, Rgb captionColor)
{
    auto& picture = node.add<ImageLoader>(ui.pictures, width, ui.language.site, path,
                                          ImageLoader::CaptionLook{layout.smallFont, captionColor});
    picture.reserveHeight(height > 0 ? height : width);
    return picture;
}

RewardsPlace& Surface::addRewards(const RewardsList& rewards, qreal width)
{
    auto& grid = node.add<RewardsPlace>(
        ui.pictures, ui.language.site, width,
        RewardsPlace::Look{ln("RewardsPlace"), layout.normalFont, layout.smallFont, COLOR4});
    grid.setName("rewards");
    grid.setRewards(rewards);
    grid.descriptionRequested.connect([&ui = ui](const Markup& text) { ui.textRequested(text); });
    return grid;
}

Node& Surface::addWithIcon(const Caption& text, const QString& picture, const TextLook& look)
{
    Surface pair(ui, addHolder());
    const Label& label = pair.addLabel(text, look);
    placeAfter(pair.addIcon(picture, label.height()), label);
    return pair.node;
}

Node& Surface::addHolder(const QString& name)
{
    Node& holder = node.add();
    holder.setName(name);
    return holder;
}

void placeAfter(Node& node, const Node& anchor, qreal gap)
{
    node.setPos(anchor.right() + gap, middleOf(node, anchor));
}

void placeBefore(Node& node, const Node& anchor, qreal gap)
{
    node.setPos(anchor.x() - gap - node.width(), middleOf(node, anchor));
}

void cleanContent(Node& container, bool all)
{
    const QStringList kept{"screenshot", "window1", "window2"};
    container.clearDrawing();
    for (Node* child : std::vector(container.nodes())) {
        if (!all && kept.contains(child->name()))
            break;
        child->removeElem();
    }
}

QString avatarPath(const QString& id)
{
    return "/ava_new/" + id + ".png";
}

QString rewardPath(const QString& id)
{
    return "/rewards/" + id + ".png";
}
