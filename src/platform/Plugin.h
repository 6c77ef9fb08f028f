#pragma once

#include <QString>

#include <memory>

class Logs;

/// The function `createPlugin` of the package's plug-in; null, and logged, when it cannot be had.
QFunctionPointer findPluginFactory(const QString& packageDir, const QString& name, Logs& logs);

/// The object of a plug-in that is loaded when first asked for.
template <class Interface>
class Plugin {
public:
    Plugin(QString packageDir, QString name, Logs& logs)
        : packageDir(std::move(packageDir)), name(std::move(name)), logs(logs)
    {
    }

    /// Null when the plug-in cannot be loaded.
    Interface* get()
    {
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
    std::unique_ptr<Interface> instance;
};
