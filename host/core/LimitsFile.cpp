#include "host/core/LimitsFile.h"

#include <QFileInfo>
#include <QSettings>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <variant>

namespace host {

namespace {

using Field = std::variant<int Limits::*, qint64 Limits::*, Millis Limits::*, Rate Limits::*>;

struct Setting {
    const char* key;
    Field field;
};

constexpr Setting settings[] = {
    {"replyBacklog", &Limits::replyBacklog},
    {"unsentBytes", &Limits::unsentBytes},
    {"unreadTimeout", &Limits::unreadTimeout},
    {"unreadBytes", &Limits::unreadBytes},
    {"frameBacklog", &Limits::frameBacklog},
    {"playerCommands", &Limits::playerCommands},
    {"addressCommands", &Limits::addressCommands},
    {"heldCommands", &Limits::heldCommands},
    {"chatMessages", &Limits::chatMessages},
    {"incomingChatMessages", &Limits::incomingChatMessages},
    {"linksPerAddress", &Limits::linksPerAddress},
    {"gameLinksInAll", &Limits::gameLinksInAll},
    {"unreadBytesPerAddress", &Limits::unreadBytesPerAddress},
    {"idleLinkTimeout", &Limits::idleLinkTimeout},
    {"longestWebHead", &Limits::longestWebHead},
    {"longestWebBody", &Limits::longestWebBody},
    {"webRequestTime", &Limits::webRequestTime},
    {"webLinksPerAddress", &Limits::webLinksPerAddress},
    {"proposalsPerAddress", &Limits::proposalsPerAddress},
    {"socialHandOversPerAddress", &Limits::socialHandOversPerAddress},
    {"freeSignInFailuresPerLogin", &Limits::freeSignInFailuresPerLogin},
    {"freeSignInFailuresPerAddress", &Limits::freeSignInFailuresPerAddress},
    {"firstSignInDelay", &Limits::firstSignInDelay},
    {"longestSignInDelay", &Limits::longestSignInDelay},
    {"signInMemory", &Limits::signInMemory},
    {"recoveryLettersPerEmail", &Limits::recoveryLettersPerEmail},
    {"recoveryLettersPerAddress", &Limits::recoveryLettersPerAddress},
    {"registrationsPerAddress", &Limits::registrationsPerAddress},
};

struct Unit {
    const char* suffix;
    Millis length;
};

// Longest suffix first, so that "ms" is not read as "s".
constexpr Unit units[] = {{"min", 1min}, {"ms", 1ms}, {"h", 1h}, {"s", 1s}};

[[noreturn]] void refuse(const QString& key, const QString& value)
{
    throw std::runtime_error(
        QString("The limit %1 cannot be \"%2\".").arg(key, value).toStdString());
}

double positive(const QString& key, const QString& value)
{
    bool valid = false;
    const double number = value.toDouble(&valid);
    if (!valid || !(number > 0) || number > 1e12)
        refuse(key, value);
    return number;
}

template <class Integer>
Integer whole(const QString& key, const QString& value)
{
    const double number = positive(key, value);
    if (number != std::floor(number)
        || number > static_cast<double>(std::numeric_limits<Integer>::max()))
        refuse(key, value);
    return static_cast<Integer>(number);
}

/// A timer runs from a millisecond to about 24 days, so a span must lie between.
constexpr Millis shortestSpan = 1ms;
constexpr Millis longestSpan = 24 * 24h;

Millis span(const QString& key, const QString& value)
{
    for (const Unit& unit : units) {
        bool valid = value.endsWith(unit.suffix);
        const double count = valid ? value.chopped(qstrlen(unit.suffix)).toDouble(&valid) : 0;
        const double length = count * static_cast<double>(unit.length.count());
        if (valid && length >= static_cast<double>(shortestSpan.count())
            && length <= static_cast<double>(longestSpan.count()))
            return Millis(static_cast<long long>(length));
    }
    refuse(key, value);
}

class Reader {
public:
    Reader(const QSettings& file, Limits& limits) : file(file), limits(limits) {}

    void read(const Setting& setting)
    {
        const QString key = setting.key;
        std::visit([&](auto field) { read(key, limits.*field); }, setting.field);
    }

    QStringList known;

private:
    std::optional<QString> value(const QString& key)
    {
        known.append(key);
        const QVariant found = file.value(key);
        return found.isValid() ? std::optional(found.toString().trimmed()) : std::nullopt;
    }

    void read(const QString& key, int& limit)
    {
        if (const auto text = value(key))
            limit = whole<int>(key, *text);
    }

    void read(const QString& key, qint64& limit)
    {
        if (const auto text = value(key))
            limit = whole<qint64>(key, *text);
    }

    void read(const QString& key, Millis& limit)
    {
        if (const auto text = value(key))
            limit = span(key, *text);
    }

    void read(const QString& key, Rate& limit)
    {
        if (const auto text = value(key + ".perSecond"))
            limit.perSecond = positive(key + ".perSecond", *text);
        // A bucket that holds less than one never lets anything through.
        if (const auto text = value(key + ".burst"))
            limit.burst = whole<int>(key + ".burst", *text);
    }

    const QSettings& file;
    Limits& limits;
};

} // namespace

Limits readLimits(const QString& path, Limits limits)
{
    if (!QFileInfo(path).isFile())
        throw std::runtime_error(QString("There is no file %1.").arg(path).toStdString());
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        throw std::runtime_error(QString("%1 is no INI file.").arg(path).toStdString());
    file.beginGroup("limits");
    Reader reader(file, limits);
    for (const Setting& setting : settings)
        reader.read(setting);
    for (const QString& key : file.childKeys())
        if (!reader.known.contains(key))
            throw std::runtime_error(QString("No limit is called %1.").arg(key).toStdString());
    return limits;
}

} // namespace host
