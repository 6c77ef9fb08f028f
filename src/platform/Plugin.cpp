#include "platform/Plugin.h"

#include "platform/Logs.h"

#include <QLibrary>

QFunctionPointer findPluginFactory(const QString& packageDir, const QString& name, Logs& logs)
{
    QLibrary library(packageDir + "/plugins/" + name + ".so");
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const QFunctionPointer factory = library.resolve("createPlugin");
    if (!factory)
        logs.traceE("plug-in not loaded: " + library.errorString());
    return factory;
}
