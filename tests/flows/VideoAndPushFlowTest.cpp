/*
 * Drives the reward video and push messaging in a signed-in app whose host is scripted. Each test
 * pushes host frames or push events, moves time on by hand, then checks what the host received,
 * what the notice says and what was logged. The order of pushes and waits matters, because the
 * checks in between show what has not happened yet.
 */
#include "platform/Stage.h"
#include "support/AppTest.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

using VideoFlow = SignedInTest;
using PushFlow = SignedInTest;

TEST_F(VideoFlow, TwoRequestsShowOneVideoWhichRewardsAtItsEnd)
{
    host().push("ok#77");
    // The second request comes while the first is still waiting, and the single entry expected at
    // the end shows that it adds no second reward.
    host().push("ok#77");
    advance(5s);
    EXPECT_THAT(host().received("givevideoreward"), IsEmpty());
    advance(1s);
    EXPECT_EQ(notice(), ln("RewardGeted"));
    advance(10s);
    EXPECT_THAT(host().received("givevideoreward"), ElementsAre("anna|key"));
}

TEST_F(VideoFlow, AVideoLeftEarlyEarnsNothing)
{
    host().push("ok#77");
    advance(4s);
    auto* video = stage().findChild<QWidget*>("video");
    ASSERT_TRUE(video);
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Escape, {});
    QCoreApplication::sendEvent(video, &back);
    advance(10s);
    EXPECT_THAT(host().received("givevideoreward"), IsEmpty());
    EXPECT_FALSE(shell().sideMenu.menuShowed);
}

TEST_F(PushFlow, TheTokenGoesOutWhileSignedInAndIsNeverLogged)
{
    push().answerToken("first-1234", {});
    features().session.logined = false;
    // The token changes while logined is false, so it has to wait; the ok#3 reply below signs in
    // again and sends it.
    push().tokenRefreshed("second-5678");
    EXPECT_THAT(host().received("setos2"), ElementsAre("anna|key|1|first-1234"));
    host().forget();
    host().push("ok#3#anna#key#7");
    EXPECT_THAT(host().received("setos2"), ElementsAre("anna|key|1|second-5678"));
    // All but the last four characters are starred: first-1234 has ten, so six stars come before
    // 1234.
    EXPECT_THAT(eventLog, IsSupersetOf({"token: ******1234", "onTokenRefresh = *******5678"}));
    EXPECT_THAT(trafficLog.filter("5678"), IsEmpty());
}

TEST_F(PushFlow, MessagesAreLoggedUnlessTheServicesAreMissing)
{
    push().deliver(R"({"game": 12})");
    advance(2s);
    EXPECT_THAT(eventLog, Contains("game = 12"));

    options.pushAvailability = PushService::SERVICE_DISABLED;
    start();
    EXPECT_FALSE(push().answerToken);
}

} // namespace
