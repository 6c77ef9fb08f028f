#include "shell/SideMenu.h"

#include "platform/Platform.h"
#include "platform/Snapshot.h"
#include "shell/Scroller.h"

namespace {

Button& addItem(Ui& ui, Node& menu)
{
    return Surface(ui, menu).addButton({}, {}, {.letters = 12});
}

} // namespace

SideMenu::SideMenu(Ui& ui, Layers& layers, Scroller& scroller, const Device& device)
    : menu(layers.menu.add()), menuP5(addItem(ui, menu)), menuP1(addItem(ui, menu)),
      menuP2(addItem(ui, menu)), menuP4(addItem(ui, menu)), menuExit(addItem(ui, menu)), ui(ui),
      scroller(scroller), menuBtZone(layers.menuBackdrop.add()),
      menuBgScr(layers.menuBackdrop.add()), menuBg(layers.menuBackdrop.add()),
      menuWidth(std::round(menuP1.width()))
{
    const Layout& layout = ui.layout;
    arrangeItems();
    menuExit.setVisible(device.hasBackKey());
    menu.fillRect({0, 0, menuWidth, layout.contMaxH}, COLOR1, 0.5);
    menu.setClip({0, 0, menuWidth, layout.contMaxH});
    menu.setPos(-menuWidth, layout.contentTop());
    menu.hide();

    menuBtZone.fillRect(
        {0, layout.contentTop(), std::floor(0.05 * layout.contMaxW), layout.contMaxH}, BLACK);
    menuBtZone.setAlpha(0);
    menuBg.fillRect({0, layout.contentTop(), layout.contMaxW, layout.appH}, BLACK, 0.3);
    menuBg.onClick([this] { hideMenu(); });
    menuBg.hide();
    menuBgScr.hide();
}

void SideMenu::arrangeItems()
{
    const qreal PADDING = ui.layout.PADDING;
    qreal y = PADDING;
    for (Button* item : {&menuP5, &menuP1, &menuP2, &menuP4}) {
        item->setY(y);
        y = std::round(item->bottom()) + PADDING;
    }
    menuExit.setY(y + 3 * PADDING);
    menuP5.setMaxAlpha(0.5);
    menuP4.setMaxAlpha(0.5);
}

void SideMenu::enableAccountItems()
{
    menuP5.setMaxAlpha(1);
    menuP4.setMaxAlpha(1);
}

void SideMenu::relabel()
{
    const LangTable& ln = ui.language.ln;
    menuP5.setText(ln("Friends"));
    menuP1.setText(ln("Help"));
    menuP2.setText(ln("About"));
    menuP4.setText(ln("Settings"));
    menuExit.setText(ln("Exit"));
}

bool SideMenu::step()
{
    const bool moved = slide();
    // All in, the menu lies just beside the screen, yet the view would still paint it whenever the
    // page moved. Transparent, it is passed by; the pointer cannot reach it there anyway.
    menu.setAlpha(openness() > 0 ? 1 : 0);
    menuBg.setX(menu.x() + menuWidth);
    if (openness() > 0.01)
        showBackdrop(openness());
    else
        hideBackdrop();
    return moved;
}

bool SideMenu::slide()
{
    const qreal target = menuShowed ? 0 : -menuWidth;
    if (menu.x() == target)
        return false;
    const qreal halfway = (menu.x() + target) / 2;
    menu.setX(std::abs(halfway - target) < 2 ? target : halfway);
    return true;
}

void SideMenu::showBackdrop(qreal openness)
{
    menuBg.setAlpha(openness);
    menuBg.show();
    if (!menuBgScr.visible())
        photographPage();
    menuBgScr.nodes().front()->setAlpha(1 - openness);
    menuBgScr.nodes().back()->setAlpha(std::max(0.0, 1.6 * openness - 0.6));
    // Qt marks the old area for a repaint even when the scale stays, as it does with the menu out.
    if (const qreal shrunk = 1 - 0.05 * openness; menuBgScr.scale() != shrunk)
        menuBgScr.setScale(shrunk);
    menuBgScr.setPos(QPointF(ui.layout.contMaxW, ui.layout.contMaxH) * 0.025 * openness);
    menuBgScr.setAlpha(scroller.content.alpha());
}

void SideMenu::hideBackdrop()
{
    menuBg.hide();
    if (!menuBgScr.visible())
        return;
    cleanContent(menuBgScr);
    menuBgScr.hide();
    scroller.viewport.show();
}

void SideMenu::photographPage()
{
    const qreal rim = ui.layout.PADDING;
    const QRectF area = scroller.scrollR.adjusted(-rim, -rim, rim, rim);
    const QImage& photo = blurredPage(area);
    for (int layer = 0; layer < 2; ++layer) {
        auto& picture = menuBgScr.add<Picture>(photo, area.size());
        picture.setPos(-rim, ui.layout.contentTop() - rim);
        picture.setRough();
    }
    menuBgScr.show();
    scroller.viewport.hide();
}

/// Blurring takes most of an opening's time, so the picture of the last opening serves again while
/// the page has not changed.
const QImage& SideMenu::blurredPage(const QRectF& area)
{
    const quint64 revision = scroller.viewport.revision();
    if (!photo.isNull() && area == photoArea && revision == photoRevision)
        return photo;
    // A blurred picture needs no more than half the design size's pixels a side, on any screen.
    const qreal density = 0.5 / ui.layout.scl;
    photo = blurred(snapshot(scroller.content, area, density), ui.layout.PADDING * density / 2);
    photoArea = area;
    photoRevision = revision;
    return photo;
}
