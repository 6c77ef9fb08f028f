/*
 * Checks how pictures are fetched, scaled and captioned, and how rewards are laid out in a grid. A
 * scripted site serves bytes from a table and a cache stands between it and the widgets, both on
 * the test clock. Nothing arrives until a test advances that clock, which lets it look at the
 * state before and after.
 */
#include "elements/ImageLoader.h"
#include "elements/RewardsPlace.h"
#include "kit/ScriptedSite.h"
#include "platform/PictureCache.h"
#include "support/StageTest.h"

namespace {

class Pictures : public StageTest {
protected:
    ImageLoader& load(const QString& path)
    {
        return root.add<ImageLoader>(cache, 50, "http://host", path,
                                     ImageLoader::CaptionLook{font});
    }

    RewardsPlace& addGrid(qreal width)
    {
        return root.add<RewardsPlace>(cache, "http://host", width,
                                      RewardsPlace::Look{"none", font, font, 0});
    }

    // The cache is built from the site, so the site has to be declared first.
    ScriptedSite site{clock};
    PictureCache cache{site, clock};
};

TEST_F(Pictures, APictureIsFetchedOnceAndItsCaptionWaitsForIt)
{
    site.pages["/a.png"] = png({200, 100});
    // This loader is gone before its picture arrives, yet the second one shares the same fetch:
    // one request is counted at the end.
    load("/a.png").removeElem();
    ImageLoader& picture = load("/a.png");
    picture.setText("5");
    const Node& caption = *picture.nodes().back();
    EXPECT_FALSE(caption.visible());

    clock.advance(20ms);

    EXPECT_TRUE(caption.visible());
    // A picture of 200 by 100 shrinks to the loader's width of 50 and so to a height of 25; the
    // caption sits in its lower right corner.
    EXPECT_EQ(QPointF(caption.right(), caption.bottom()), QPointF(50, 25));
    // Loaded after the arrival, this one knows its height at once, with no further tick of the
    // clock.
    EXPECT_EQ(load("/a.png").hg, 25);
    EXPECT_EQ(site.requests.size(), 1);
}

TEST_F(Pictures, AFittedPictureKeepsItsCaptionOnItself)
{
    site.pages["/tall.png"] = png({100, 200});
    ImageLoader& picture = load("/tall.png");
    // 100 by 200 at a height of 50 becomes 25 wide. Centred in the width of 50 it starts at 12.5
    // and ends at 37.5, and the long caption has to stay between these edges.
    picture.reserveHeight(50);
    picture.setText(Markup::html("Champion of the month"));

    clock.advance(20ms);

    const Node& drawn = *picture.nodes().front();
    const Node& caption = *picture.nodes().back();
    EXPECT_EQ(QRectF(drawn.pos(), QSizeF(drawn.width(), drawn.height())), QRectF(12.5, 0, 25, 50));
    EXPECT_EQ(QPointF(caption.right(), caption.bottom()), QPointF(37.5, 50));
    EXPECT_GE(caption.x(), drawn.x());
}

TEST_F(Pictures, PicturesThatArriveTogetherEachShowInTheirOwnPlace)
{
    std::vector<std::pair<const ImageLoader*, int>> shown;
    // The widths differ so that each height is unique: 100 gives 50, 400 gives 12.5, and 25 is
    // enlarged to 200. A mix-up between loaders would show.
    for (const int width : {100, 200, 400, 25}) {
        const QString path = QString("/%1.png").arg(width);
        site.pages[path] = png({width, 100});
        shown.emplace_back(&load(path), width);
    }

    clock.advance(20ms);

    for (const auto& [picture, width] : shown)
        EXPECT_EQ(picture->hg, 50.0 * 100 / width) << width;
}

TEST_F(Pictures, WhatIsNoSoundPictureLeavesItsPlaceEmpty)
{
    // In turn: no bytes, a PNG broken off after 60 bytes, one 20,000 pixels wide, and an SVG under
    // a PNG's name. The loop adds a path that the site doesn't have.
    site.pages = {
        {"/empty.png", ""},
        {"/cut.png", png({200, 100}).left(60)},
        {"/enormous.png", png({20'000, 1})},
        {"/vector.png", "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"}};

    for (const QString& path : site.pages.keys() + QStringList{"/missing.png"}) {
        const ImageLoader& picture = load(path);
        clock.advance(20ms);
        EXPECT_EQ(picture.height(), 0) << path.toStdString();
    }
    EXPECT_THAT(eventLog, IsEmpty());
}

TEST_F(Pictures, RewardsWrapAtTheGridsWidth)
{
    // A reward takes 45 each way. Three fit into 135 and two into 90, but 89 holds only one a row,
    // and a grid narrower than one reward still places one a row.
    for (const auto& [width, rows] : {std::pair(135, 1), {90, 2}, {89, 3}, {10, 3}}) {
        RewardsPlace& grid = addGrid(width);
        grid.setRewards(RewardsList::parse("1/a/A*2/b/B*3/c/C"));
        EXPECT_EQ(grid.height(), rows * 45) << width;
    }
}

TEST_F(Pictures, NewRewardsReplaceTheOldOnesAndTellTheirMarkup)
{
    RewardsPlace& grid = addGrid(90);
    QStringList told;
    grid.descriptionRequested.connect([&](const Markup& text) { told << text.plainText(); });

    grid.setRewards(RewardsList::parse("1/a/A*2/b/B*3/c/C"));
    grid.setRewards(RewardsList::parse("4/&lt;3/Won 3 times<br>in a row"));
    // An empty list leaves the earlier rewards standing: the height stays at one row and the first
    // tap still tells a description. The second tap falls where the old second reward was and must
    // tell nothing.
    grid.setRewards({});
    finger.tap({20, 20});
    finger.tap({65, 20});

    EXPECT_THAT(told, ElementsAre("Won 3 times\nin a row"));
    EXPECT_EQ(grid.height(), 45);
    EXPECT_EQ(grid.nodes().back()->child<Label>({})->text(), "<3");
}

} // namespace
