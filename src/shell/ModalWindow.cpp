/*
 * Takes a window through its life. create() makes or empties the node and leaves it hidden, the
 * caller fills the returned column, and init() fits the content, draws the panel behind it and
 * lets it show. step() then fades it and removes it in the end. close() only changes the wanted
 * state, so the node lives on until the fade is over.
 */
#include "shell/ModalWindow.h"

#include "shell/Scroller.h"

namespace {

/// What an empty page looks like under the backdrop. Laid beneath the translucent panel, it keeps
/// the page's text from showing through the window's.
constexpr Rgb dimmedBackground = 0x71777A;

/// On a plate of its own, which keeps the page's text from running through it.
void addCloseHint(Column& below, qreal lowest)
{
    constexpr Rgb PLATE_COLOR = 0x303636;
    const qreal rim = below.PADDING / 2;
    // Added before the label so that it lies beneath it, but drawn only once the label's place and
    // size are known.
    Node& plate = below.addHolder();
    Label& hint = below.label(
        "Close", {.font = Font::Big, .align = Align::Center, .color = WHITE, .alpha = 0.5});
    hint.setName("closeHint");
    hint.setTakesPointer(false);
    hint.setVisible(hint.bottom() <= lowest);
    plate.setTakesPointer(false);
    const QRectF text(hint.x(), hint.y(), hint.width(), hint.height());
    if (hint.visible())
        plate.fillRoundRect(text.adjusted(-2 * rim, -rim / 2, 2 * rim, rim / 2), 2 * rim,
                            PLATE_COLOR);
}

} // namespace

ModalWindow::ModalWindow(Ui& ui, Scroller& scroller, QString name)
    : ui(ui), scroller(scroller), name(std::move(name))
{
}

Column ModalWindow::create()
{
    // A window that is still there, perhaps fading out, is used again with its content replaced.
    if (!window)
        window = &Surface(ui, scroller.content).addHolder(name);
    cleanContent(*window);
    window->setPos(scroller.scrollR.topLeft());
    window->setAlpha(0);
    window->hide();

    Surface surface(ui, *window);
    Node& backdrop = surface.addHolder("bg");
    backdrop.fillRect({{}, ui.layout.viewSize()}, BLACK, 0.5);
    backdrop.onClick([this] { close(); });
    body = &surface.addHolder();
    return {ui, *body, 2 * surface.PADDING};
}

void ModalWindow::init(Rgb panelColor, qreal footer)
{
    if (!window)
        return;
    const Layout& layout = ui.layout;
    const qreal PADDING = layout.PADDING;
    const qreal room = layout.contMaxH - footer - 2 * PADDING;
    // With 580 of room and a body 725 high the scale is 0.8, and the body moves right by a tenth
    // of the view's width, which keeps it centred.
    if (body->height() > room) {
        body->setScale(room / body->height());
        body->setX((1 - body->scale()) * layout.contMaxW / 2);
    }
    Column below(ui, *window, std::round(body->bottom()) + 2 * PADDING);
    Node& panel = below.addHolder();
    const QRectF area(0, PADDING, layout.contMaxW, below.y - 2 * PADDING);
    panel.fillRect(area, dimmedBackground);
    panel.fillRect(area, panelColor, 0.8);
    // The panel was added after the body and would cover it.
    body->raise();
    addCloseHint(below, layout.contMaxH - footer);

    window->show();
    showed = true;
}

void ModalWindow::remove()
{
    showed = false;
    if (window)
        std::exchange(window, nullptr)->removeElem();
}

bool ModalWindow::step()
{
    if (!window)
        return false;
    // Following the scroll offset cancels the page's own movement under the view.
    window->setPos(scroller.scrollR.topLeft().toPoint());
    if (window->fadeTowards(showed ? 1 : 0, 0.1))
        return true;
    if (!showed)
        remove();
    return false;
}
