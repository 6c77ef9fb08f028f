#pragma once

#include "kit/Phone.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// A test that is the player of one phone. No test may leave an uncaught error or a raw key behind.
class AppTest : public testing::Test, public Phone {
protected:
    void TearDown() override { EXPECT_THAT(faults(), IsEmpty()); }

    QList<Sound> heard() const
    {
        QList<Sound> result;
        for (const auto& [sound, volume] : sounds)
            result << sound;
        return result;
    }
};

class SignedInTest : public AppTest {
protected:
    void SetUp() override { startSignedIn(); }
};
