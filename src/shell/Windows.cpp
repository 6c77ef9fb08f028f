#include "shell/Windows.h"

Windows::Windows(Ui& ui, Scroller& scroller)
    : win(ui, scroller, "window1"), win2(ui, scroller, "window2")
{
}

void Windows::initWin(Style style, qreal footer)
{
    win.init(style == White ? WHITE : COLOR3, footer);
}

void Windows::confirm(const Caption& text, const Caption& button, Action action)
{
    Column window = createWin();
    window.paragraph(text);
    window.place(window.addButton(button, std::move(action)), Align::Center);
    initWin();
}

void Windows::showText(const Caption& text)
{
    createWin2().paragraph(text);
    initWin2();
}

void Windows::raise()
{
    std::vector<Node*> open{win.node(), win2.node()};
    std::erase(open, nullptr);
    if (open.empty())
        return;
    const std::vector<Node*>& page = open.front()->parentNode()->nodes();
    std::ranges::sort(open, {},
                      [&page](const Node* window) { return std::ranges::find(page, window); });
    if (!std::equal(open.rbegin(), open.rend(), page.rbegin()))
        std::ranges::for_each(open, &Node::raise);
}

bool Windows::step()
{
    const bool firstFades = win.step();
    return win2.step() || firstFades;
}
