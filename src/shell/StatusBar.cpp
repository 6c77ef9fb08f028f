#include "shell/StatusBar.h"

#include "platform/Platform.h"

StatusBar::StatusBar(Ui& ui, Node& layer, const Device& device)
    : bar(ui, layer.add()), status(bar.node),
      title(status.add<Label>(ui.layout.bigFont, Markup(), Box::letters(10))),
      playerTurn(bar.addHolder("playerTurn")),
      backBt(bar.addIcon(device.hasBackKey() ? "BtBack" : "BtBackM", ui.layout.statusHeight)),
      helpBt(bar.addIcon("BtHelp", ui.layout.statusHeight)),
      messages(bar, "BtMess", ui.layout.appW - helpBt.width()),
      events(bar, "BtNote", messages.left() - std::round(bar.PADDING / 2))
{
    const qreal width = ui.layout.appW;
    const qreal height = ui.layout.statusHeight;
    status.setY(ui.layout.statusTop);
    status.fillRect({0, 0, width, height}, COLOR1);
    status.hide();

    backBt.setTransformOriginPoint(height / 2, height / 2);
    backBt.setRotation(180);
    backBt.setAlpha(0.5);
    title.setColor(COLOR2);
    placeAfter(title, backBt, std::round(bar.PADDING / 2));
    title.limitWidth(events.left() - title.x());
    helpBt.setX(width - height);

    const qreal strip = std::ceil(bar.PADDING / 3);
    playerTurn.fillRect({0, height - strip, width, strip}, 0xFF9900);
    playerTurn.setTakesPointer(false);
    playerTurn.hide();

    auto& shadow = status.add<Picture>("ShadowBot", QSizeF(width, std::floor(bar.PADDING / 3)));
    shadow.setY(height);
    shadow.setTakesPointer(false);
}

bool StatusBar::step()
{
    const bool eventsFade = events.step();
    return messages.step() || eventsFade;
}
