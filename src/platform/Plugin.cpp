#include "platform/Plugin.h"

#include "platform/Logs.h"

#include <QLibrary>

namespace {

QString pluginPath(const QString& packageDir, const QString& name)
{
    return packageDir + "/plugins/" + name + ".so";
}

} // namespace

QFunctionPointer findPluginFactory(const QString& packageDir, const QString& name, Logs& logs)
{
    QLibrary library(pluginPath(packageDir, name));
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const QFunctionPointer factory = library.resolve("createPlugin");
    if (!factory)
        logs.traceE("plug-in not loaded: " + library.errorString());
    return factory;
}

void loadPluginLibrary(const QString& packageDir, const QString& name)
{
    QLibrary library(pluginPath(packageDir, name));
    library.setLoadHints(QLibrary::PreventUnloadHint);
    library.load();
}
