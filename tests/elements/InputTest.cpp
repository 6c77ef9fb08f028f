/*
 * Feeds text into an input field by key presses, by the clipboard and by input method events, and
 * checks what the field keeps. The helpers give a field the focus with a tap first, since the
 * typing goes to whichever field has it. Further tests cover how a password looks, and when taps
 * start, lift or end the typing.
 */
#include "elements/Input.h"

#include "platform/Snapshot.h"
#include "support/StageTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

namespace {

class Editing : public StageTest {
protected:
    Input& focused(const Input::Options& options, Box size = Box::pixels(300))
    {
        auto& input = root.add<Input>(font, options, size);
        tap(input);
        return input;
    }

    void paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        finger.key(Qt::Key_V, {}, Qt::ControlModifier);
    }

    // Sends finished text as an input method does, without any key press, so a limit applied to
    // keys alone would miss it.
    void commit(const QString& text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(&stage, &event);
    }

    QImage lookOfPassword(const QString& text)
    {
        Input& input = focused({.password = true});
        finger.type(text);
        // Without the focus no caret can make two snapshots differ.
        input.tf.blur();
        return snapshot(input, {0, 0, 300, 50}, 1);
    }
};

TEST_F(Editing, TheLimitHoldsHoweverTheTextComesIn)
{
    for (const Box size : {Box::pixels(300), Box::pixels(300, 80)}) {
        Input& input = focused({.maxChars = 6}, size);
        // Two letters go in and the caret steps back between them. The commit makes four
        // characters, the paste has room for "12" only, and then the field is full, so "x" and "y"
        // are dropped.
        finger.type("ая");
        finger.key(Qt::Key_Left);
        commit("漢字");
        paste("12345");
        finger.type("x");
        commit("y");
        EXPECT_EQ(input.text(), "а漢字12я");
        input.removeElem();
    }
}

TEST_F(Editing, WhatMayNotBeTypedIsLeftOut)
{
    // The emoji takes two UTF-16 units, so with a limit of 3 only one would fit after "ab"; it is
    // left out whole instead of being cut in half. A limit of 0 means no limit, and typing the
    // placeholder's own text counts as empty.
    const struct {
        Input::Options options;
        QString pasted;
        QString kept;
    } cases[] = {
        {{.maxChars = 3}, "ab😀", "ab"},
        {{.maxChars = 0}, QString(500, 'a'), QString(500, 'a')},
        {{.allowedChars = "0123456789"}, "1a2", "12"},
        {{.password = true}, "secret\r\n", "secret"},
        {{}, "two\nlines", "two lines"},
        {{.placeholder = "Login"}, "Login", ""},
    };
    for (const auto& [options, pasted, kept] : cases) {
        Input& input = focused(options);
        paste(pasted);
        EXPECT_EQ(input.text(), kept);
        input.removeElem();
    }
}

TEST_F(Editing, APasswordShowsOnlyItsLengthAndCannotBeCopied)
{
    // Narrow and wide letters must give the same picture, while one letter more must change it.
    EXPECT_EQ(lookOfPassword("iiii"), lookOfPassword("WWWW"));
    EXPECT_NE(lookOfPassword("iiii"), lookOfPassword("iiiii"));

    focused({.password = true});
    // Puts "public" on the clipboard as well as into the field, so a copy that worked would
    // replace it.
    paste("public");
    finger.type("secret");
    finger.key(Qt::Key_A, {}, Qt::ControlModifier);
    finger.key(Qt::Key_C, {}, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "public");
}

TEST_F(Editing, ASecondTapAsksForALiftAndATapElsewhereEndsTheTyping)
{
    auto& input = root.add<Input>(font, Input::Options{}, Box::pixels(300));
    int lifts = 0;
    input.liftRequested.connect([&] { ++lifts; });

    tap(input);
    finger.type("in");
    EXPECT_EQ(lifts, 0);
    tap(input);
    EXPECT_EQ(lifts, 1);
    // The tap lands outside the field, so "out" has nowhere to go.
    finger.tap({200, 400});
    finger.type("out");
    input.disable();
    tap(input);
    finger.type("off");

    EXPECT_EQ(input.text(), "in");
}

} // namespace
