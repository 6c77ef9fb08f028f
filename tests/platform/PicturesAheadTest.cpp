#include "platform/PicturesAhead.h"
#include "platform/Picture.h"

#include <gmock/gmock.h>

#include <QPixmapCache>

namespace {

TEST(PicturesAhead, RendersOnAnotherThreadWhatTheMainThreadWouldAndLeavesItInTheCache)
{
    const QSize pixels(48, 80);
    PicturesAhead ahead({{"AppLogo", pixels}, {"AppBG", pixels}});
    EXPECT_TRUE(ahead.pixmap("AppLogo").isNull()) << "nothing is handed over before collect";

    ahead.collect();
    for (const QString name : {"AppLogo", "AppBG"}) {
        const QImage expected = renderEmbeddedPicture(name, pixels);
        EXPECT_EQ(ahead.pixmap(name).toImage().convertToFormat(expected.format()), expected)
            << name.toStdString();
        QPixmap cached;
        ASSERT_TRUE(QPixmapCache::find(preparedPictureKey(name, pixels), &cached));
        EXPECT_EQ(cached.cacheKey(), ahead.pixmap(name).cacheKey());
    }
    EXPECT_TRUE(ahead.pixmap("BtBack").isNull()) << "a picture that was not ordered";
}

TEST(PicturesAhead, AnUnknownNameGivesATransparentPictureAndCollectingTwiceChangesNothing)
{
    PicturesAhead ahead({{"NoSuchPicture", {8, 8}}});
    ahead.collect();
    const qint64 first = ahead.pixmap("NoSuchPicture").cacheKey();
    ahead.collect();
    EXPECT_EQ(ahead.pixmap("NoSuchPicture").cacheKey(), first);
    EXPECT_EQ(ahead.pixmap("NoSuchPicture").toImage().pixel(4, 4), 0u);
}

} // namespace
