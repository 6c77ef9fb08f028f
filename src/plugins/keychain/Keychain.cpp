#include "platform/KeyStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {

constexpr auto service = "Cortamendix";
constexpr auto entry = "settings key";

/// Long enough for the user to unlock the keychain.
constexpr std::chrono::seconds patience(60);

bool run(QKeychain::Job& job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(patience, &loop, [&loop] { loop.exit(1); });
    job.setAutoDelete(false);
    job.setKey(entry);
    job.start();
    return loop.exec() == 0 && job.error() == QKeychain::NoError;
}

/// Jobs need an event loop. They get one in a thread of their own, so that none of the app's
/// handlers runs in the middle of the one that is waiting for the key.
class Keychain final : public KeyStore {
public:
    Keychain()
    {
        worker.moveToThread(&thread);
        thread.start();
    }

    ~Keychain() override
    {
        thread.quit();
        thread.wait();
    }

    QByteArray readKey() override
    {
        QByteArray key;
        await([&] {
            QKeychain::ReadPasswordJob job(service);
            if (run(job))
                key = job.binaryData();
        });
        return key;
    }

    bool writeKey(const QByteArray& key) override
    {
        bool written = false;
        await([&] {
            QKeychain::WritePasswordJob job(service);
            job.setBinaryData(key);
            written = run(job);
        });
        return written;
    }

private:
    void await(const std::function<void()>& work)
    {
        QMetaObject::invokeMethod(&worker, work, Qt::BlockingQueuedConnection);
    }

    QThread thread;
    QObject worker;
};

} // namespace

extern "C" Q_DECL_EXPORT KeyStore* createPlugin()
{
    return new Keychain;
}
