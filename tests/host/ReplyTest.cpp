/*
 * Checks which separators inside a text are swapped for lookalikes: # in a plain text too, but !
 * becomes ǃ only inside a join by "!" or "!!".
 */
#include "host/core/Reply.h"

using namespace host;

TEST(Reply, OnlyTheSeparatorsAroundATextAreDisguised)
{
    const QString text = "a!b/c*d#e[]f";
    const auto written = [](const Value& value) { return ok(ReplyCode::gameReply, {value}); };
    EXPECT_EQ(written(text), "ok#28#a!b/c*d♯e[]f");
    EXPECT_EQ(written(join("!", {text, 1})), "ok#28#aǃb/c*d♯e[]f!1");
    EXPECT_EQ(written(join("*", {join("[]", {join("/", {text})})})), "ok#28#a!b∕c∗d♯e[\u2060]f");
    EXPECT_EQ(written(join("!!", {"wow!", "x"})), "ok#28#wowǃ!!x");
    EXPECT_EQ(written("ends like a marker [*-"), "ok#28#ends like a marker [∗-");
}
