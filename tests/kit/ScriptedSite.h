#pragma once

#include "platform/Clock.h"
#include "platform/Http.h"

#include <QHash>

/// A web site that answers a moment later: from `pages`, else with the local host's pictures.
class ScriptedSite final : public Http {
public:
    struct Request {
        QUrl address;
        QByteArray form; ///< Empty for a GET.
    };

    explicit ScriptedSite(Clock& clock) : clock(clock) {}

    bool get(const QUrl& address, QObject& owner, Handler handler) override;
    bool postForm(const QUrl& address, const QByteArray& urlEncoded, QObject& owner,
                  Handler handler) override;

    bool isUp = true;
    QHash<QString, QByteArray> pages{{"/app_html/inet_test.txt", "ok"}}; ///< By path.
    QList<Request> requests;

private:
    std::optional<QByteArray> answer(const QString& path) const;

    Clock& clock;
};
