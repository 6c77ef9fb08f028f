#pragma once

#include "elements/GlowRamp.h"
#include "elements/TextElement.h"

class Stage;
class Viewport;

/// A box that shows the chosen entry and, when tapped, a list of all entries below it. A list
/// that its parent has no room for is clipped and gets a thumb to drag.
class DropDown final : public TextElement {
public:
    struct Entry {
        int value;
        QString label;
    };

    /// `text` shows until the first entry is added. The box is always one line high.
    DropDown(Clock& clock, Stage& stage, const TextFormat& format, const QString& text, Box size);

    /// The first entry becomes the chosen one.
    void addElement(Entry entry);
    /// -1 while there are no entries.
    int getSelectedValue() const { return elementsArr.empty() ? -1 : elementsArr[select].value; }
    QString getSelectedLabel() const;
    /// Chooses the first entry with that value, if there is one.
    void selectByVal(int value);
    /// Chooses the entry, if there is one, and closes the list.
    void selectElement(int index);
    bool isOpen() const { return win != nullptr; }
    void removeElem() override;

    int select = -1; ///< The index of the chosen entry.
    std::function<void(int value)> onChangeF;

private:
    void draw() override;
    QSizeF body() const { return field + QSizeF(4 * PADDING, 2 * PADDING); }
    qreal rowTop(int index) const { return index * (field.height() + PADDING) + 2 * PADDING; }
    qreal contHeight() const { return rowTop(int(elementsArr.size())); }

    void open();
    void close();
    qreal roomBelow();
    void addRow(int index);
    void highlight(const Node& row);
    void addThumb();
    void startDrag();
    void drag();
    void endDrag();
    qreal pointerY() const;

    Clock& clock;
    Stage& stage;
    Node& bg;
    GlowRamp glow;
    std::vector<Entry> elementsArr;
    Viewport* win = nullptr;          ///< The list, while it is open.
    Node* scrollSpr = nullptr;        ///< The thumb, while the open list is clipped.
    std::unique_ptr<QObject> dragRun; ///< Owns the per-frame step of a drag.
    qreal stYS = 0;                   ///< From the pointer to the top of the dragged thumb.
};
