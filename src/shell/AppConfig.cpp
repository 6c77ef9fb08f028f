/*
 * Loads the package's settings into one hash and then the user's file, if there is one, over them,
 * so a later key replaces an earlier one. Each read ends with a check of the merged values: the
 * package's file must be complete by itself, while the user's may hold just a few keys.
 */
#include "shell/AppConfig.h"

#include "platform/Platform.h"
#include "shell/PackageError.h"

#include <QFile>
#include <QSettings>
#include <QUrl>

AppConfig::AppConfig(const Device& device)
{
    read(device.packageDir + "/app.ini");
    if (const QString own = device.configDir + "/app.ini"; QFile::exists(own))
        read(own);
}

void AppConfig::read(const QString& path)
{
    // QSettings treats a missing file as an empty one and reports no error, so this trial open has
    // to catch it.
    if (!QFile(path).open(QIODevice::ReadOnly))
        throw PackageError(path, "the file is missing or cannot be read");
    const QSettings file(path, QSettings::IniFormat);
    // QSettings splits an unquoted value at its commas into a list; joining turns "a,b" back into
    // one text.
    for (const QString& key : file.allKeys())
        values[key] = file.value(key).toStringList().join(',');
    if (file.status() != QSettings::NoError)
        throw PackageError(path, "the file is not in INI format");
    check(path);
}

void AppConfig::check(const QString& path) const
{
    // toUShort gives 0 for an empty value, for text and for anything above 65535, so 70000 is
    // refused too.
    for (const QString key : {"gamePort", "httpPort"})
        if (value("hosts/" + key).toUShort() == 0)
            throw PackageError(path, key + " in [hosts] is not a port number");
    for (const QString language : {"en", "ru"})
        if (QUrl(siteOf(language)).host().isEmpty())
            throw PackageError(path, language + " in [hosts] is not a host name");
}

QString AppConfig::siteOf(const QString& language) const
{
    constexpr int defaultHttpPort = 80;
    const int port = value("hosts/httpPort").toInt();
    QUrl site;
    site.setScheme("http");
    site.setHost(hostOf(language));
    site.setPort(port == defaultHttpPort ? -1 : port);
    return site.toString();
}
