#pragma once

#include "elements/Button.h"
#include "elements/CheckBox.h"
#include "elements/ImageLoader.h"
#include "elements/Input.h"
#include "elements/Label.h"
#include "elements/Link.h"
#include "elements/RoundLine.h"
#include "platform/Picture.h"
#include "shell/Ui.h"

class RewardsPlace;
struct RewardsList;

enum class Align { Left, Center, Right, Justify };

struct TextLook {
    QString name;
    Font font = Font::Normal;
    Align align = Align::Left;
    Rgb color = TXT_COLOR;
    qreal alpha = 1;
    qreal width = 0; ///< A paragraph's width, or the most that a label takes; 0: the usual.
};

struct ButtonLook {
    QString name;
    Font font = Font::Big;
    ButtonStyle style = BT_STYLE_LIGHT;
    qreal width = 0;     ///< In pixels; 0: as wide as the text, or in a column as the column.
    int letters = 0;     ///< Or in letters, which centres the text.
    bool wraps = false;  ///< As many lines as the text needs.
    bool shrinks = true; ///< A text that is too long is set smaller before it is shortened.
    bool enabled = true; ///< A disabled button is dimmed and does nothing.
};

struct InputLook {
    Caption placeholder;
    int maxChars = 100;
    bool password = false;
    Font font = Font::Big;
    qreal width = 0; ///< 0: the usual.
};

/// Makes widgets on a node, at its origin; the caller places them. It is a light handle.
class Surface {
public:
    Surface(Ui& ui, Node& node);

    /// One line, as wide as its text.
    Label& addLabel(const Caption& text, const TextLook& look = {});
    Label& addParagraph(const Caption& text, const TextLook& look = {});
    Link& addLink(const Caption& text, Action action, Font font = Font::Normal);
    /// The action may be empty.
    Button& addButton(const Caption& text, Action action, const ButtonLook& look = {});
    Input& addInput(const QString& name, const InputLook& look);
    CheckBox& addCheckBox(const QString& name, const Caption& text, Box size,
                          Font font = Font::Normal);
    RoundLine& addProgress(const Caption& text, double share, Rgb color, qreal width,
                           Font font = Font::Normal, RoundLine::Style style = RoundLine::Tight);
    /// An embedded square picture.
    Picture& addIcon(const QString& picture, qreal side, Action action = {});
    /// A picture of the game host that holds its room while it loads; square unless told.
    ImageLoader& addPicture(const QString& path, qreal width, qreal height = 0,
                            Rgb captionColor = WHITE);
    RewardsPlace& addRewards(const RewardsList& rewards, qreal width);
    /// A label followed by an icon of its height, such as a price and a coin, as one node.
    Node& addWithIcon(const Caption& text, const QString& picture, const TextLook& look = {});
    Node& addHolder(const QString& name = {});

    Ui& ui;
    Node& node;
    const Layout& layout;
    const LangTable& ln;
    const qreal PADDING;
};

/// Puts `node` right of `anchor`, centred on its height.
void placeAfter(Node& node, const Node& anchor, qreal gap = 0);
/// Puts `node` left of `anchor`, centred on its height.
void placeBefore(Node& node, const Node& anchor, qreal gap = 0);

/// Clears a container's drawing and removes its children. Without `all`, the removal stops at the
/// first snapshot or window.
void cleanContent(Node& container, bool all = true);

QString avatarPath(const QString& id);
QString rewardPath(const QString& id);
