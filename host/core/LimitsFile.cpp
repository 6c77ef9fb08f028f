/*
 * Reads limits from an INI file over given defaults and throws at the first thing wrong with it.
 * One table ties each key to a member of Limits, and the type of that member decides how the text
 * is parsed. The Reader notes each key that it looks up, and these notes later serve as the list
 * of permitted keys, so the whole table must be read before unknown keys are refused.
 */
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

// Ties a key to a pointer to a member of Limits; the alternative that the variant holds picks the
// parser.
struct Setting {
    const char* key;
    Field field;
};

// A limit that is missing here cannot be set: its key would be refused as unknown.
constexpr Setting settings[] = {
    {"replyBacklog", &Limits::replyBacklog},
    {"unsentBytes", &Limits::unsentBytes},
    {"unreadTimeout", &Limits::unreadTimeout},
    {"unreadBytes", &Limits::unreadBytes},
    {"frameBacklog", &Limits::frameBacklog},
    {"playerCommands", &Limits::playerCommands},
    {"addressCommands", &Limits::addressCommands},
    {"addressPlayerCommands", &Limits::addressPlayerCommands},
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
    {"webHeadTime", &Limits::webHeadTime},
    {"webLinksPerAddress", &Limits::webLinksPerAddress},
    {"webLinksInAll", &Limits::webLinksInAll},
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
    {"questionReports", &Limits::questionReports},
};

struct Unit {
    const char* suffix;
    Millis length;
};

// Longest suffix first, so that "ms" is not read as "s".
constexpr Unit units[] = {{"min", 1min}, {"ms", 1ms}, {"h", 1h}, {"s", 1s}};

[[noreturn]] void fail(const QString& complaint)
{
    throw std::runtime_error(complaint.toStdString());
}

[[noreturn]] void refuse(const QString& key, const QString& value)
{
    fail(QString("The limit %1 cannot be \"%2\".").arg(key, value));
}

double positive(const QString& key, const QString& value)
{
    bool valid = false;
    const double number = value.toDouble(&valid);
    if (!valid || !(number > 0) || number > 1e12)
        refuse(key, value);
    return number;
}

// Reads by way of a double, so "3e2" gives 300 while "2.5" is refused. 3000000000 passes for a
// qint64 but not for an int, where the cast would overflow.
template <class Integer>
Integer whole(const QString& key, const QString& value)
{
    const double number = positive(key, value);
    if (number != std::floor(number)
        || number > static_cast<double>(std::numeric_limits<Integer>::max()))
        refuse(key, value);
    return static_cast<Integer>(number);
}

/// A timer runs from a millisecond to `longestSpan`, so a span must lie between.
constexpr Millis shortestSpan = 1ms;

// The first unit that ends the value and leaves a number within bounds wins: "1.5s" gives 1.5 *
// 1000 = 1500 ms. A bare "10" has no unit and is refused, as is "0.5ms", which is shorter than a
// millisecond.
Millis span(const QString& key, const QString& value)
{
    for (const Unit& unit : units) {
        bool valid = value.endsWith(unit.suffix);
        const double count = valid ? value.chopped(qstrlen(unit.suffix)).toDouble(&valid) : 0;
        const double length = count * static_cast<double>(unit.length.count());
        // Compared as doubles before the cast, so a huge or "nan" count is refused here and never
        // converted.
        if (valid && length >= static_cast<double>(shortestSpan.count())
            && length <= static_cast<double>(longestSpan.count()))
            return Millis(static_cast<long long>(length));
    }
    refuse(key, value);
}

/// A rate so slow that the next one waits longer than any timer holds is refused.
double rate(const QString& key, const QString& value)
{
    const double perSecond = positive(key, value);
    // Asks whether at least one falls due within longestSpan: at 0.01 per second the next takes
    // 100 s, so longestSpan must be no less than that.
    if (perSecond * std::chrono::duration<double>(longestSpan).count() < 1)
        refuse(key, value);
    return perSecond;
}

// Overwrites just the limits that the file sets; the others keep the value they came with. The
// file must be inside its group "limits", since keys are looked up without the section.
class Reader {
public:
    Reader(const QSettings& file, Limits& limits) : file(file), limits(limits) {}

    void read(const Setting& setting)
    {
        const QString key = setting.key;
        // The type of the member pointer selects one of the private overloads of read, so a new
        // kind of limit needs an overload here and an alternative in Field.
        std::visit([&](auto field) { read(key, limits.*field); }, setting.field);
    }

    QStringList known;

private:
    std::optional<QString> value(const QString& key)
    {
        // Noted even when the file does not set the key, so that `known` ends up holding each
        // permitted name.
        known.append(key);
        // An absent key gives an invalid value and keeps the default; a key with nothing after it
        // is found, and then refused as no number.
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

    // The two keys are independent: a file that sets only the burst keeps the default perSecond.
    void read(const QString& key, Rate& limit)
    {
        if (const auto text = value(key + ".perSecond"))
            limit.perSecond = rate(key + ".perSecond", *text);
        // A bucket that holds less than one never lets anything through.
        if (const auto text = value(key + ".burst"))
            limit.burst = whole<int>(key + ".burst", *text);
    }

    const QSettings& file;
    Limits& limits;
};

/// Every key of the file, in any section, must be a limit: a misspelt one would leave its limit
/// at the default without a word.
void refuseUnknownKeys(const QSettings& file, const QStringList& known)
{
    // The paths carry their section: "limits/chatMessages.burst" is split into the section
    // "limits" and the key "chatMessages.burst", the form in which Reader notes it.
    for (const QString& path : file.allKeys()) {
        const QString key = path.section('/', 1);
        if (!path.contains('/'))
            fail(QString("The file sets %1 outside any section, but limits are set only in "
                         "[limits].")
                     .arg(path));
        if (!path.startsWith("limits/"))
            fail(QString("The section [%1] sets %2, but limits are set only in [limits].")
                     .arg(path.section('/', 0, 0), key));
        if (!known.contains(key))
            fail(QString("No limit is called %1.").arg(key));
    }
}

/// The waits double from the first up to the longest, so the first cannot be longer.
void refuseDisorderedSignInDelays(const Limits& limits)
{
    if (limits.firstSignInDelay > limits.longestSignInDelay)
        fail("The limit firstSignInDelay cannot be longer than longestSignInDelay.");
}

} // namespace

Limits readLimits(const QString& path, Limits limits)
{
    // QSettings takes a missing file for an empty one without an error, so this is asked first.
    if (!QFileInfo(path).isFile())
        fail(QString("There is no file %1.").arg(path));
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        fail(QString("%1 is no INI file.").arg(path));
    file.beginGroup("limits");
    // Works on this function's own copy, so a file refused halfway leaves the caller's limits as
    // they were.
    Reader reader(file, limits);
    for (const Setting& setting : settings)
        reader.read(setting);
    // Left before the check below, so that allKeys lists the whole file and not just this section.
    file.endGroup();
    refuseUnknownKeys(file, reader.known);
    refuseDisorderedSignInDelays(limits);
    return limits;
}

} // namespace host
