/*
 * Places a web page in a widget above the app's window and filters the events of the whole
 * application for input to it. Such input meets the app's filter first, then counts as a touch if
 * it is a key press, and last goes to `finger`, whose answer decides whether the page gets it.
 */
#include "plugins/web/EngineView.h"

#include "plugins/web/WebPage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWebEngineHistory>
#include <QWebEngineView>

EngineView::EngineView(const WebEngine::Window& window, QRect viewPort, WebPage& page)
    : page(page), view(*new QWebEngineView(&window.widget)), filter(window.filter),
      finger(page, window, [&page] { page.touch(); })
{
    view.setPage(&page);
    view.setContextMenuPolicy(Qt::NoContextMenu);
    view.setAcceptDrops(false);
    view.setGeometry(viewPort);
    view.show();
    view.setFocus();
    // Input goes to a widget inside the view, which the engine replaces as it sees fit.
    QCoreApplication::instance()->installEventFilter(this);
}

EngineView::~EngineView()
{
    page.retire();
    // Before hiding, because Qt would otherwise pass the focus on to a widget of its own choice.
    view.parentWidget()->setFocus();
    view.hide();
    // Deleted later, since this destructor may run inside an event or a signal of these very
    // objects.
    view.deleteLater();
    page.deleteLater();
}

void EngineView::load(const QUrl& address)
{
    page.load(address);
}

QString EngineView::location() const
{
    return page.url().toEncoded();
}

bool EngineView::canGoBack() const
{
    return page.history()->canGoBack();
}

void EngineView::goBack()
{
    page.history()->back();
}

bool EngineView::eventFilter(QObject* watched, QEvent* event)
{
    // Null for objects that are no widgets, for which isAncestorOf() returns false.
    auto* target = qobject_cast<QWidget*>(watched);
    if (!event->isInputEvent() || !view.isAncestorOf(target))
        return false;
    // A copy, because the back key may destroy this object.
    if (WebEngine::InputFilter(filter)(*event))
        return true;
    // A key that is held down counts once.
    if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
        page.touch();
    return finger.takes(*target, *event);
}
