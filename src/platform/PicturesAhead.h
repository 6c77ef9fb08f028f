#pragma once

#include <QImage>
#include <QPixmap>

#include <functional>

/// Pictures made on the pool's threads before they are first painted, so that the pictures of a
/// page are made side by side while the page is built, and the first ones while the window opens.
/// Event thread only. A picture that a thread has made goes to the pixmap cache when it is taken,
/// or at a later order, so that orders which are never painted do not pile up.
namespace picturesAhead {

using Work = std::function<QImage()>;

/// Starts the work on the pool, unless the picture of that key is in the cache or under way.
void order(const QString& key, Work work);
/// The picture of that key: from the cache, from its order, or from `work` done here.
QPixmap take(const QString& key, const Work& work);
/// Waits until the threads have made every order so far.
void waitForThreads();

} // namespace picturesAhead
