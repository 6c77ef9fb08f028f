/*
 * Sets up the column that page builders write to and gives it collapsible sections. A toggle and
 * its section are tied by nothing but their number, through the shell's list of sections.
 */
#include "pages/Page.h"

#include "elements/SpriteContainer.h"

Page::Page(Shell& shell)
    : Column(shell.ui, shell.content, shell.layout.PADDING), shell(shell),
      data(shell.pageSwitch.loadedData)
{
}

Button& Page::toggle(const Caption& text, int section, ButtonLook look)
{
    // Only the number is captured, so the toggle can be made before its section.
    return button(
        text, [&sections = shell.sections, section] { sections.showHided(section); },
        std::move(look));
}

Node& Page::section(int number, bool open, const Filler& fill)
{
    auto& container = node.add<SpriteContainer>();
    container.setY(y);
    Column inside(ui, container);
    fill(inside);
    shell.sections.add(number, container, open);
    // A closed section takes no room: y stays where it was, and the next element starts at the
    // section's top.
    if (open)
        continueBelow(container.bottom());
    return container;
}
