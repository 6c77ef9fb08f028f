#include "Screen.h"

#include <QCoreApplication>

Screen::Screen(Phone& phone) : phone(phone)
{
    phone.stage().viewport()->installEventFilter(this);
    phone.stage().show();
    phone.advance(4s); // The notice of the sign-in fades.
    settle();
}

bool Screen::frame()
{
    const int before = paints;
    phone.advance(++frames % 3 == 0 ? 16ms : 17ms);
    // The scene passes its changes to the view in one turn, and the view paints in the next.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return paints > before;
}

void Screen::settle()
{
    constexpr int framesToSettle = 27;
    for (int count = 0; count < framesToSettle; ++count)
        frame();
}

void Screen::expect(PageId page)
{
    // On the main page the word only stands for a list without games.
    const bool isEmpty = page != PageId::MainPage && phone.sees(phone.ln("Empty"));
    if (phone.page() != page || isEmpty || !phone.faults().isEmpty())
        throw std::runtime_error("page " + std::to_string(int(page)) + " is not shown whole");
}

bool Screen::eventFilter(QObject*, QEvent* event)
{
    paints += event->type() == QEvent::Paint;
    return false;
}
