#pragma once

#include "protocol/Codes.h"
#include "protocol/Fields.h"

enum class ReplyStatus { ok, error, other };

/// One frame from the host.
struct ReplyFrame {
    ReplyStatus status = ReplyStatus::other;
    /// 0, which names no reply, when field 1 is not a whole number.
    int code = 0;
    /// Field 0 is the status, 1 the code; the data begins at 2.
    Fields fields;

    static ReplyFrame parse(const QString& text);

    bool is(ReplyCode reply) const;
    bool is(ErrorCode error) const;

    /// The frame's text with the password, session key and social hand-over values masked.
    QString logText() const;
};
