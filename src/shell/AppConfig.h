#pragma once

#include <QHash>
#include <QString>

struct Device;

/// The deployment settings: the package's app.ini, overridden key by key by the user's.
class AppConfig {
public:
    /// Throws PackageError.
    explicit AppConfig(const Device& device);

    /// By "section/key"; empty when neither file has it.
    QString value(const QString& key) const { return values.value(key); }
    QString hostOf(const QString& language) const { return value("hosts/" + language); }
    quint16 gamePort() const { return value("hosts/gamePort").toUShort(); }
    /// The address of the language's web site, without a path.
    QString siteOf(const QString& language) const;

private:
    void read(const QString& path);
    void check(const QString& path) const;

    QHash<QString, QString> values;
};
