#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <future>
#include <memory>

class Logs;

/// The function `createPlugin` of the package's plug-in; null, and logged, when it cannot be had.
QFunctionPointer findPluginFactory(const QString& packageDir, const QString& name, Logs& logs);
/// Loads the plug-in's library and those that it needs, and keeps them loaded. Safe on any thread;
/// what fails is left for `findPluginFactory` to find and log.
void loadPluginLibrary(const QString& packageDir, const QString& name);

/// The object of a plug-in that is loaded when first asked for.
template <class Interface>
class Plugin {
public:
    Plugin(QString packageDir, QString name, Logs& logs)
        : packageDir(std::move(packageDir)), name(std::move(name)), logs(logs)
    {
    }

    /// Loads the library on another thread, so that the first `get` finds it in place; then posts
    /// `whenLoaded`, if given, to the event thread. The object itself is made by `get`, on the
    /// thread that asks.
    void loadAhead(std::function<void()> whenLoaded = {})
    {
        if (wasSought || loading.valid())
            return;
        loading = std::async(std::launch::async, [this, dir = packageDir, file = name,
                                                  whenLoaded = std::move(whenLoaded)] {
            loadPluginLibrary(dir, file);
            if (whenLoaded)
                QMetaObject::invokeMethod(&events, whenLoaded, Qt::QueuedConnection);
        });
    }

    /// Null when the plug-in cannot be loaded.
    Interface* get()
    {
        if (loading.valid())
            loading.wait();
        if (!std::exchange(wasSought, true))
            if (const auto factory = findPluginFactory(packageDir, name, logs))
                instance.reset(reinterpret_cast<Interface* (*)()>(factory)());
        return instance.get();
    }

private:
    QString packageDir;
    QString name;
    Logs& logs;
    bool wasSought = false;
    QObject events; ///< Receives what the loading thread posts; outlives that thread.
    std::future<void> loading;
    std::unique_ptr<Interface> instance;
};
