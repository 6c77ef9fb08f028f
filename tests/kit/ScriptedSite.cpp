/*
 * Answers web requests from `pages` or the package folder, 1 ms of clock time after recording
 * them. The answer is looked up when it falls due, so a test may still change `isUp` or `pages`
 * after the request.
 */
#include "kit/ScriptedSite.h"

#include <QFile>

bool ScriptedSite::get(const QUrl& address, QObject& owner, Handler handler)
{
    return postForm(address, {}, owner, std::move(handler));
}

bool ScriptedSite::postForm(const QUrl& address, const QByteArray& urlEncoded, QObject& owner,
                            Handler handler)
{
    if (!isWebAddress(address))
        return false;
    requests << Request{address, urlEncoded};
    clock.after(1ms, owner,
                [this, address, handler = std::move(handler)] { handler(answer(address.path())); });
    return true;
}

std::optional<QByteArray> ScriptedSite::answer(const QString& path) const
{
    if (!isUp)
        return std::nullopt;
    if (pages.contains(path))
        return pages[path];
    // Only the last part of a .jpg path counts: "/a/b/7.jpg" reads "7.jpg".
    QFile picture(path.endsWith(".jpg") ? PACKAGE_DIR "/langs/en/pictures/" + path.section('/', -1)
                                        : PACKAGE_DIR "/site" + path);
    return picture.open(QIODevice::ReadOnly) ? std::optional(picture.readAll()) : std::nullopt;
}
