/*
 * Drives the game link against a scripted host to pin down when commands are sent, resent or
 * dropped, and how bytes become frames. Commands go out through send(), replies come back through
 * the host's pushes and end up in `heard`, and time passes only when the clock is advanced. The
 * last test checks the order of steps in the reply dispatcher, with no link involved.
 */
#include "link/GameLink.h"

#include "kit/ScriptedHost.h"
#include "link/ReplyDispatcher.h"
#include "protocol/Commands.h"
#include "support/StageTest.h"

namespace {

class Wire : public StageTest {
protected:
    Wire()
    {
        link.setServer("game.example", 2058);
        // Keeps the third field of a reply: "ok#1#a" is heard as "a".
        link.replied.connect([this](const ReplyFrame& reply) { heard << reply.fields.text(2); });
    }

    void send(const QString& text)
    {
        link.sendCommand(command::sendNewPass(text));
        // Enough for the host's 1 ms connection attempt and the sending that follows it.
        clock.advance(5ms);
    }

    void hangUp()
    {
        host.hangUp();
        clock.advance(5ms);
    }

    ScriptedHost host{clock, guard};
    GameLink link{host, clock, logs, guard};
    QStringList heard;
};

TEST_F(Wire, OnlyTheLastCommandWaitsForTheConnection)
{
    link.sendCommand(command::sendNewPass("first"));
    // Replaces "first", which is still waiting. Its text holds all three markers, and each has to
    // leave as five underscores, or it would break up the command; a "#" may stay.
    send("я[*-**b*-*-*c**-*]#d");

    EXPECT_EQ(host.address, "game.example:2058");
    EXPECT_EQ(host.wire, "[*-**sendnewpass*-*-**-*-*я_____b_____c_____#d**-*]");
}

TEST_F(Wire, ACommandLeavesAtOnceWhenTheConnectionIsMadeWithinTheCall)
{
    host.isNear = true;
    link.sendCommand(command::sendNewPass("near"));
    EXPECT_THAT(host.received("sendnewpass"), ElementsAre("|near"));

    // The connected signal comes only now, after the command has left, and must not send it a
    // second time.
    clock.advance(5ms);
    EXPECT_THAT(host.received("sendnewpass"), ElementsAre("|near")) << "and only once";
}

TEST_F(Wire, ACommandIsSentAgainOnlyIfTheHostHangsUpBeforeAnyFrame)
{
    send("lost");
    hangUp();
    // Any frame ends the claim to a resend, even one of an unknown kind, so the second hang-up
    // leaves the link disconnected.
    host.push("neither ok nor error");
    hangUp();
    EXPECT_FALSE(host.isConnected());
    send("last");
    link.close();
    clock.advance(5ms);

    EXPECT_THAT(host.received("sendnewpass"), ElementsAre("|lost", "|lost", "|last"));
}

TEST_F(Wire, ALogOutInTheMiddleOfAResendLeavesTheNextSessionItsOwnResend)
{
    bool hasFailed = false;
    link.failed.connect([&] { hasFailed = true; });
    send("old");
    hangUp();
    // "old" has used up its resend by now. Were that remembered beyond the close, "new" would be
    // sent once and the link would report a failure.
    link.close();
    send("new");
    hangUp();

    EXPECT_THAT(host.received("sendnewpass"), ElementsAre("|old", "|old", "|new", "|new"));
    EXPECT_FALSE(hasFailed);
}

TEST_F(Wire, AReadYieldsTwoFramesAtOnceAndAFrameMayEndInALaterRead)
{
    // One read handles two frames, here "a" and the empty one, so "b" waits for the next. The last
    // frame breaks off inside the two bytes of "я", which come out right only if bytes are joined
    // before they are decoded.
    host.pushBytes("noise[*-**ok#1#a**-*][*-****-*][*-**ok#1#b**-*][*-**ok#1#\xD1");
    EXPECT_THAT(heard, ElementsAre("a")) << "an empty frame takes up a pass";
    host.pushBytes("\x8F**-*]");
    EXPECT_THAT(heard, ElementsAre("a", "b", "я"));
}

TEST_F(Wire, ABurstIsHandledInOrderWithinAFewFramesWithoutFurtherBytes)
{
    QByteArray burst;
    QStringList pushed;
    for (int n = 0; n < 40; ++n) {
        burst += "[*-**ok#10#" + QByteArray::number(n) + "**-*]";
        pushed << QString::number(n);
    }
    host.pushBytes(burst);
    EXPECT_EQ(heard.size(), 2);
    host.pushBytes("[*-**ok#10#late**-*]");
    // Two reads have handled 4 of the 41 frames; the other 37 must follow by the clock alone.
    EXPECT_EQ(heard.size(), 4);

    clock.advance(50ms); // Three frames at 60 a second.
    EXPECT_EQ(heard, pushed << "late");
}

TEST_F(Wire, WhatIsLeftOfABurstWhenTheAppClosesTheConnectionIsDropped)
{
    // Closing drops both the whole frame "c" and the unfinished "d", so the end marker that
    // arrives on the next connection completes nothing.
    host.pushBytes("[*-**ok#1#a**-*][*-**ok#1#b**-*][*-**ok#1#c**-*][*-**ok#1#d");
    link.close();
    clock.advance(50ms);
    send("next");
    host.pushBytes("**-*][*-**ok#1#e**-*]");

    EXPECT_THAT(heard, ElementsAre("a", "b", "e"));
}

TEST_F(Wire, NeitherAnEndlessFrameNorAFailingHandlerCostsTheNextFrame)
{
    // Runs after the fixture's own handler, so `heard` already holds "a" when this throws, and "b"
    // must still arrive.
    link.replied.connect([this](const ReplyFrame&) {
        if (heard.size() == 1)
            throw std::runtime_error("handler");
    });

    // Nine mebibytes without an end marker: the link has to give them up, with one log line, and
    // find the frames that follow.
    host.pushBytes("[*-**ok#1#" + QByteArray(9 << 20, 'x'));
    host.pushBytes("[*-**ok#1#a**-*][*-**ok#1#b**-*]");

    EXPECT_THAT(heard, ElementsAre("a", "b"));
    EXPECT_EQ(eventLog.filter("dropped").size(), 1);
    EXPECT_EQ(eventLog.filter("Uncaught Error: ").size(), 1);
}

TEST(ReplyDispatcher, HandlersRunBetweenTheCommonSteps)
{
    ReplyDispatcher dispatcher;
    QString steps;
    dispatcher.okArrived.connect([&](const ReplyFrame&) { steps += "arrived "; });
    dispatcher.linkProven.connect([&](const ReplyFrame&) { steps += "proven "; });
    dispatcher.okHandled.connect([&] { steps += "handled"; });
    dispatcher.errorArrived.connect([&] { steps += "failed "; });
    dispatcher.on(ReplyCode::loginReply, [&] { steps += "LOGIN "; });
    dispatcher.on(ReplyCode::updateReply, [&] { steps += "UPDATE "; });
    dispatcher.on(ErrorCode::incorrectLoginError, [&] { steps += "REFUSAL"; });

    // The login handler runs before linkProven, the update handler after it. "ok#1e99" has no
    // usable code, so only the common steps run, and an unknown first word sets off nothing.
    const std::pair<QString, QString> cases[] = {
        {"ok#3", "arrived LOGIN proven handled"},
        {"ok#19", "arrived proven UPDATE handled"},
        {"ok#1e99", "arrived proven handled"},
        {"error#3", "failed REFUSAL"},
        {"error", "failed "},
        {"maybe#3", ""},
    };
    for (const auto& [frame, expected] : cases) {
        dispatcher.dispatch(ReplyFrame::parse(frame));
        EXPECT_EQ(std::exchange(steps, {}), expected);
    }
}

} // namespace
