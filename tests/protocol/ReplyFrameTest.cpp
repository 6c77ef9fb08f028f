/*
 * Checks how a reply is cut into fields and how those fields become text, numbers, a status and a
 * code. The cases lean towards missing, malformed and oversized input, which the readers answer
 * with a default or a limit instead of failing. The last test covers the form of a reply that goes
 * into logs.
 */
#include "protocol/ReplyFrame.h"

#include <gmock/gmock.h>

#include <climits>

TEST(Fields, TellsMissingFromEmpty)
{
    // Two separators make three fields, so index 2 exists and is empty, while index 3 is missing.
    const Fields fields("a##", "#");
    EXPECT_EQ(fields.optionalText(2), QString());
    EXPECT_EQ(fields.optionalInteger(2), 0);
    EXPECT_EQ(fields.optionalText(3), std::nullopt);
    EXPECT_EQ(fields.optionalText(-1), std::nullopt);
    EXPECT_TRUE(fields.split(7, "/").isEmpty());
}

TEST(Fields, NumbersAreAlwaysUsable)
{
    const Fields fields("-2.9#nan#inf#12abc#1e300#-1e300#1e999", "#");
    // Too large a value is held at the int limits, but 1e999 does not even fit a double and gives
    // 0. Index 7 lies past the last field.
    const int expected[] = {-2, 0, 0, 0, INT_MAX, INT_MIN, 0, 0};
    for (int index = 0; index < std::ssize(expected); ++index)
        EXPECT_EQ(fields.integer(index), expected[index]) << index;
    EXPECT_EQ(fields.number(0), -2.9);
}

TEST(ReplyFrame, StatusAndCodeTogetherNameTheReply)
{
    EXPECT_TRUE(ReplyFrame::parse("ok#019#4").is(ReplyCode::updateReply));
    EXPECT_TRUE(ReplyFrame::parse("error#19").is(ErrorCode::recipientOfflineError));
    EXPECT_FALSE(ReplyFrame::parse("error#19").is(ReplyCode::updateReply));
    EXPECT_EQ(ReplyFrame::parse("OK#3").status, ReplyStatus::other);
    EXPECT_EQ(ReplyFrame::parse("ok#3.5").code, 0);
}

TEST(ReplyFrame, LogsMaskSecretsAndNothingElse)
{
    // Masking depends on status and code together: error#3 stays readable although ok#3 is masked.
    // The text pa#ss spreads over two fields, and both must be hidden.
    const std::pair<QString, QString> cases[] = {
        {"ok#3#anna#KEY#7##############pa#ss", "ok#3#anna#***#7##############***#***"},
        {"ok#37#anna#KEY", "ok#37#anna#***"},
        {"ok#57#vk#TOKEN", "ok#57#***#***"},
        {"ok#58#vk#TOKEN", "ok#58#***#***"},
        {"error#3#a#b", "error#3#a#b"},
        {"ok#10#anna#hello", "ok#10#anna#hello"},
    };
    for (const auto& [text, logged] : cases)
        EXPECT_EQ(ReplyFrame::parse(text).logText(), logged);
}
