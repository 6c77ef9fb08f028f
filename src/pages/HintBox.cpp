/*
 * Shows suggestions in a box beneath an input field, with a button that closes it. The box is kept
 * between calls: it is found by name or made once, then emptied and filled anew, so an empty list
 * simply leaves it blank. Without the input on the page nothing happens.
 */
#include "pages/HintBox.h"

#include "features/Hints.h"
#include "protocol/records/AccountRecords.h"

void showHints(Shell& shell, Hints& hints, const HintList& list)
{
    const Node* input = shell.content.child("hint");
    if (!input)
        return;
    Node* holder = shell.content.child("hintData");
    Column box(shell.ui, holder ? *holder : Surface(shell.ui, shell.content).addHolder("hintData"));
    cleanContent(box.node);
    if (list.hints.isEmpty())
        return;
    box.node.setPos(input->x(), input->bottom());
    box.node.raise();
    shell.windows.raise(); // Suggestions that come while a window is open go beneath it.
    box.width = input->width();
    box.y = box.gap = box.margin = std::round(box.PADDING / 2);

    const ButtonLook look{.font = Font::Normal, .style = BT_STYLE_DARK};
    Button& close = box.addButton(
        QString("x"), [&hints] { hints.closeHint(); }, look);
    // The inset on the right keeps a column free for the close button.
    Column suggestions = box.inner(0, close.width() + box.gap);
    for (const QString& hint : list.hints) {
        const Button& button = suggestions.button(
            hint, [&hints, hint] { hints.setHint(hint); }, look);
        // The close button is moved again for each suggestion, so the last one decides where it
        // stays.
        placeAfter(close, button, box.gap);
    }
    // The background is drawn last because its height is known only once the suggestions are laid
    // out.
    box.node.fillRoundRect({0, 0, box.width, suggestions.y}, box.gap, COLOR1);
    shell.scroller.initScroll();
}
