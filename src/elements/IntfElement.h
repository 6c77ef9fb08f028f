#pragma once

#include "platform/Node.h"
#include "platform/TextFormat.h"

enum Kind { KIND_INP = 1, KIND_BT, KIND_CB, KIND_TXT, KIND_LINK, KIND_SL };

/// How large a widget's text area is.
struct Box {
    /// Room for `count` letters "w" on `lines` lines.
    static Box letters(int count, int lines = 1) { return {true, count, lines}; }
    /// So many pixels wide, and one line or `height` pixels high.
    static Box pixels(qreal width, qreal height = 1) { return {false, int(width), int(height)}; }
    /// So many pixels wide, and as high as the wrapped text.
    static Box wrapped(qreal width) { return pixels(width, 0); }
    /// One line, as wide as its text.
    static Box fit() { return letters(0); }

    bool useSym = true; ///< `wd` counts letters and `hg` lines; else both count pixels.
    int wd = 15;        ///< 0: the widget follows its text.
    int hg = 1;         ///< 0: the height follows the text.
};

/// What the six kinds of widget share: their sizing, dimming and removal.
class IntfElement : public Node {
public:
    virtual QString text() const = 0;
    virtual void setColor(Rgb color) = 0;
    /// Gives a widget whose width counts pixels a new one.
    void setWd(int width);
    /// Sets the opacity and the full opacity together. A dimmed widget still reports its clicks.
    void setMaxAlpha(qreal alpha);
    void removeElem() override;

    const Kind tp;
    const int PADDING; ///< The widget's own inner spacing, from its font size.
    qreal maxAlpha = 1;
    QVariant dt, dt2, dt3; ///< Free for values that other code reads back from the widget.

protected:
    /// Of the stripe of a button and of the check dot.
    static constexpr Rgb ACCENT_COLOR = 0x008080;
    /// No widget draws an outline, so the outline colours of the kinds never show.
    static constexpr int BORDER_SIZE = 0;
    /// Every rectangle has square corners.
    static constexpr int BORDER_RADIUS = 0;

    struct Outline {
        Rgb color;
        Rgb activeColor; ///< While the widget is under the pointer or in use.
    };

    IntfElement(Kind kind, TextFormat format, Box size);

    /// Measures what follows the text, then draws.
    void updateGrafics();
    /// The size of the text alone.
    virtual QSizeF textSize() = 0;
    /// Places the text area, whose size is `field`, and draws what lies around it.
    virtual void draw() = 0;
    bool isMultiLine() const { return box.hg != 1; }
    /// Fills a background on `layer`, outlined `BORDER_SIZE` wide, with `BORDER_RADIUS` corners.
    void fillBackground(Node& layer, const QRectF& area, Rgb fill, qreal alpha,
                        const Outline& outline, bool isInUse = false) const;

    const TextFormat textFormat;
    Box box;
    QSizeF field{0, 0};
    qreal tmpH = 0; ///< The reference height, from which a check dot takes its size.

private:
    void fixField();

    bool isPointerOver = false;
};
