#pragma once

#include "platform/PointerRouter.h"

#include <QGraphicsView>

class Guard;
class TextEditor;

enum class DeviceKey { Back, Menu, Search };

/// The app's window: it shows the display tree and feeds it the user's input.
class Stage final : public QGraphicsView {
public:
    Stage(Guard& guard, QSize size);

    Node& root() { return *rootNode; }
    QPointF pointer() const { return router.position(); }
    /// The press under way will not end in a click.
    void cancelClick() { router.cancelClick(); }
    /// Opens the address in the system browser. The app is in the background until its window is
    /// next activated. False, and still in the foreground, where there is no browser to open.
    bool handOverTo(const QUrl& address);
    /// Raises `keyPressed` if the event is the press of a device key, for whichever widget it was.
    bool takeDeviceKey(const QEvent& event);
    /// Sees the input of a view that lies over the stage before the view does. As on the stage, a
    /// press there brings the app back to the foreground, and a device key is taken.
    bool takeViewInput(const QEvent& event);

    /// Raised anywhere on the screen, except for a press that selects text in the focused editor.
    Signal<> pressed;
    Signal<> released;
    Signal<QPointF> wheeled; ///< The distance that the content should move.
    Signal<DeviceKey> keyPressed;
    Signal<> resized;
    Signal<> activated;   ///< Back in the foreground.
    Signal<> deactivated; ///< Minimised, or handed over to the browser.
    Signal<> closing;
    Signal<> firstFrameShown; ///< Once, after the first frame has gone to the screen.

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

    void press(QMouseEvent& event);
    TextEditor* focusedEditor() const;
    void updateCursor();
    void setInBackground(bool background);

    Guard& guard;
    Node* rootNode; ///< Owned by the scene.
    PointerRouter router;
    bool isEditing = false;   ///< The press under way belongs to an editor...
    bool isSelecting = false; ///< ...and to nothing else.
    bool inBackground = false;
    bool hasPainted = false;
};
