/*
 * Lays one dimming node over the status bar and the pages, holding the dots, a message and the
 * button. The pointer to it doubles as the shown state, so repeating either call does nothing. The
 * button only emits offlineChosen and leaves the cover in place.
 */
#include "shell/ReconnectScreen.h"

#include "elements/LoadingDots.h"
#include "shell/Column.h"

void ReconnectScreen::createRecSpr()
{
    if (isShown())
        return;
    const Layout& layout = ui.layout;
    // The status bar and the pages; on a phone whose system bar lies above the status bar, that
    // bar stays uncovered.
    const QSizeF area(layout.contMaxW, layout.statusHeight + layout.contMaxH);
    reconnectSpr = &layer.add();
    reconnectSpr->setY(layout.statusTop);
    reconnectSpr->fillRect({{}, area}, BLACK, 0.7);

    auto& dots = reconnectSpr->add<LoadingDots>(ui.clock, LoadingDots::Row, WHITE);
    dots.setScale(layout.appW / 474);
    dots.setPos(layout.appW / 2, area.height() / 2);

    // PADDING is whole, so rounding the dots' position is enough: dots at 300.5 and a padding of
    // 10 start the column at 311.
    Column screen(ui, *reconnectSpr, std::round(dots.y()) + layout.PADDING);
    screen.paragraph("Reconnecting", {.font = Font::Big, .align = Align::Center, .color = WHITE});
    screen.space(2);
    screen.place(screen.addButton("OfflineMode", [this] { offlineChosen(); },
                                  {.font = Font::Normal, .style = BT_STYLE_DARK}),
                 Align::Center);
}

void ReconnectScreen::removeRecSpr()
{
    if (isShown())
        std::exchange(reconnectSpr, nullptr)->removeElem();
}
