/*
 * Checks that pictures ordered ahead are made once, on other threads, and become cached pixmaps
 * only on the event thread. Orders and takes meet by key, and tests look into QPixmapCache to see
 * what has arrived. Passing notAgain as the work proves that a picture was already made, as
 * running it fails the test.
 */
#include "platform/PicturesAhead.h"
#include "platform/Picture.h"
#include "support/StageTest.h"

#include <QPixmapCache>

#include <atomic>

namespace {

QImage filled(QColor color)
{
    QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
    picture.fill(color);
    return picture;
}

/// Work that must not run, since an order has made its picture.
QImage notAgain()
{
    ADD_FAILURE() << "the picture was made twice";
    return {};
}

bool isCached(const QString& key)
{
    QPixmap cached;
    return QPixmapCache::find(key, &cached);
}

class PicturesAhead : public StageTest {
protected:
    // The cache is shared by the whole process, so pictures of an earlier test could pass for this
    // one's.
    PicturesAhead() { QPixmapCache::clear(); }
    // Lets running work finish, so that none of it reaches into the next test.
    ~PicturesAhead() override { picturesAhead::waitForThreads(); }
};

TEST_F(PicturesAhead, AnOrderIsMadeOnceAndTakenFromTheCacheFromThenOn)
{
    std::atomic_int made = 0;
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass may find the first order still in the making or done; neither may start
        // it again. The counter is atomic because the work runs on another thread.
        picturesAhead::order("red", [&] {
            ++made;
            return filled(Qt::red);
        });
    }
    EXPECT_EQ(picturesAhead::take("red", notAgain).toImage().pixel(1, 1), QColor(Qt::red).rgb());
    EXPECT_TRUE(isCached("red"));
    picturesAhead::order("red", notAgain);
    EXPECT_EQ(made, 1);

    EXPECT_EQ(picturesAhead::take("blue", [] { return filled(Qt::blue); }).toImage().pixel(0, 0),
              QColor(Qt::blue).rgb())
        << "what was not ordered is made where it is wanted";
    EXPECT_TRUE(isCached("blue"));
}

TEST_F(PicturesAhead, WhatIsNeverTakenReachesTheCacheAtALaterOrder)
{
    picturesAhead::order("green", [] { return filled(Qt::green); });
    picturesAhead::waitForThreads();
    EXPECT_FALSE(isCached("green")) << "pixmaps are made on the event thread only";

    // An order also moves finished pictures into the cache, here the green one.
    picturesAhead::order("yellow", [] { return filled(Qt::yellow); });

    EXPECT_TRUE(isCached("green"));
}

TEST_F(PicturesAhead, APictureOnTheStageIsOrderedForThePixelsThatItWillCover)
{
    auto& scaled = root.add();
    scaled.setScale(1.5);
    // 32 by 20 at a scale of 1.5 covers 48 by 30 pixels, which is the size to be prepared.
    scaled.add<Picture>("AppLogo", QSizeF(32, 20));
    root.add<Picture>("AppLogo", QSizeF()).setSize({24, 15});
    const QImage image = filled(Qt::red);
    root.add<Picture>(image, QSizeF(8, 8));
    auto& edge = root.add(); // Just out of view: the view paints a little around what changed.
    edge.setPos(-3, 0);
    edge.add<Picture>("AppLogo", QSizeF(3, 54));
    auto& aside = root.add();
    aside.setPos(-100, 0);
    // Reaches from -100 to -84, too far out to be ordered.
    aside.add<Picture>("AppLogo", QSizeF(16, 10));

    for (const QSize pixels : {QSize(48, 30), QSize(24, 15), QSize(3, 54)}) {
        const QImage expected = renderEmbeddedPicture("AppLogo", pixels);
        // Converted because the way through a pixmap may change the image's format, and images of
        // different formats do not compare equal.
        EXPECT_EQ(picturesAhead::take(preparedPictureKey("AppLogo", pixels), notAgain)
                      .toImage()
                      .convertToFormat(expected.format()),
                  expected)
            << pixels.width();
    }
    picturesAhead::waitForThreads();
    // Brings whatever else was finished into the cache; without it, the two absences below would
    // prove nothing.
    picturesAhead::order("later", [] { return filled(Qt::blue); });
    EXPECT_FALSE(isCached(preparedPictureKey("", {8, 8}, image.cacheKey())))
        << "an image may be a blur that is never prepared";
    EXPECT_FALSE(isCached(preparedPictureKey("AppLogo", {16, 10}))) << "out of view";
}

} // namespace
