#include "plugins/web/EngineView.h"

#include "plugins/web/WebPage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWebEngineHistory>
#include <QWebEngineView>

EngineView::EngineView(QWidget& window, QRect viewPort, WebPage& page,
                       WebEngine::InputFilter filter)
    : page(page), view(*new QWebEngineView(&window)), filter(std::move(filter))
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
    view.parentWidget()->setFocus();
    view.hide();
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
    if (!event->isInputEvent() || !view.isAncestorOf(qobject_cast<QWidget*>(watched)))
        return false;
    // A copy, because the back key may destroy this object.
    if (WebEngine::InputFilter(filter)(*event))
        return true;
    const bool isKey =
        event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat();
    if (isKey || event->type() == QEvent::MouseButtonPress)
        page.touch();
    return false;
}
