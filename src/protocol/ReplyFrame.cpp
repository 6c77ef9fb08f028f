/*
 * Splits a frame at "#" and reads its status and code, which the two `is` overloads test together
 * so that equal numbers in the two enums stay apart. For the log, isSecret uses those tests to
 * pick the fields that logText masks.
 */
#include "protocol/ReplyFrame.h"

#include "protocol/Markers.h"

namespace {

constexpr qsizetype codeField = 1;
constexpr qsizetype sessionKeyField = 3;
constexpr qsizetype passwordField = 18;

ReplyStatus statusNamed(const QString& name)
{
    if (name == u"ok")
        return ReplyStatus::ok;
    return name == u"error" ? ReplyStatus::error : ReplyStatus::other;
}

bool isSecret(const ReplyFrame& reply, qsizetype index)
{
    // A "#" in the password, or in a field before it, pushes it into later fields.
    if (reply.is(ReplyCode::loginReply) || reply.is(ReplyCode::newAccountLoginReply))
        return index == sessionKeyField || index >= passwordField;
    if (reply.is(ReplyCode::socialLoginReadyReply)
        || reply.is(ReplyCode::socialRegistrationNeededReply))
        return index > codeField;
    return false;
}

} // namespace

ReplyFrame ReplyFrame::parse(const QString& text)
{
    const Fields fields(text, markers::replySeparator);
    const int code = fields.integer(codeField);
    // Keeps the integer only if the field read as a number equals it: "12.5" gives code 0.
    return {statusNamed(fields.text(0)), code == fields.number(codeField) ? code : 0, fields};
}

bool ReplyFrame::is(ReplyCode reply) const
{
    return status == ReplyStatus::ok && code == static_cast<int>(reply);
}

bool ReplyFrame::is(ErrorCode error) const
{
    return status == ReplyStatus::error && code == static_cast<int>(error);
}

QString ReplyFrame::logText() const
{
    QStringList texts = fields.all();
    for (qsizetype index = 0; index < texts.size(); ++index) {
        // Empty fields stay empty, so the log still shows that a value was absent.
        if (isSecret(*this, index) && !texts[index].isEmpty())
            texts[index] = markers::mask;
    }
    return texts.join(markers::replySeparator);
}
