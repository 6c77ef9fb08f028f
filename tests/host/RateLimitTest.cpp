/*
 * Pins down the token bucket behind the limits: it starts full, refills at perSecond, holds at
 * most burst, and there is one for each key. Times are passed in, so nothing sleeps.
 */
#include "host/core/RateLimit.h"

#include <gmock/gmock.h>

using namespace host;

TEST(RateLimit, AllowsABurstThenTheRateAndSaysHowLongToWait)
{
    RateLimit<int> limit({.perSecond = 2, .burst = 3});
    const Millis start = 1'000'000ms;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limit.take(7, start)) << i;
    EXPECT_FALSE(limit.take(7, start));
    EXPECT_EQ(limit.wait(7, start), 500ms);
    EXPECT_TRUE(limit.take(8, start)) << "each key has a bucket of its own";

    EXPECT_FALSE(limit.take(7, start + 499ms));
    EXPECT_TRUE(limit.take(7, start + 500ms));
    // The take just before emptied the bucket, and three more at 2 a second need 1500ms.
    EXPECT_EQ(limit.wait(7, start + 500ms, 3), 1500ms);
    EXPECT_EQ(limit.wait(9, start), 0ms) << "an unknown key may go at once";

    EXPECT_TRUE(limit.take(7, start + 1h, 3)) << "a bucket fills up to its burst, no further";
    EXPECT_FALSE(limit.take(7, start + 1h));
}

TEST(RateLimit, ForgetsTheKeysThatWentQuiet)
{
    RateLimit<int> limit({.perSecond = 1, .burst = 1});
    for (int key = 0; key < 5000; ++key)
        limit.take(key, Millis(key));
    // A bucket is full again 1s after its take, so only about the last 1000 keys need remembering;
    // the bound leaves room for tidying up now and then.
    EXPECT_LT(limit.size(), 2100) << "the keys of the first seconds were full again";
    EXPECT_FALSE(limit.take(4999, 4999ms)) << "a busy key is not forgotten";
}

TEST(RateLimit, WaitsNoLongerThanATimerHoldsHoweverSlowTheRate)
{
    RateLimit<int> limit({.perSecond = 1e-300, .burst = 1});
    EXPECT_TRUE(limit.take(7, 0ms));
    EXPECT_EQ(limit.wait(7, 0ms), longestSpan);
    EXPECT_EQ(limit.wait(7, 0ms, 1e300), longestSpan);
}
