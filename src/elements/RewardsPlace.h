#pragma once

#include "elements/Label.h"
#include "protocol/records/AccountRecords.h"

class PictureCache;

/// A player's rewards as a grid of captioned pictures.
class RewardsPlace final : public Node {
public:
    struct Look {
        Markup emptyCaption;
        TextFormat font; ///< Of the empty caption; it also gives the cell size.
        TextFormat smallFont;
        Rgb color; ///< Of the boxes behind the captions.
    };

    RewardsPlace(PictureCache& pictures, QString baseAddress, qreal width, Look look);

    /// Replaces the cells; an empty list changes nothing.
    void setRewards(const RewardsList& list);
    qreal height() const override { return hg; }

    Signal<const Markup&> descriptionRequested;

private:
    void addCell(const Reward& reward, QPointF place);

    PictureCache& pictures;
    QString baseAddress;
    Look look;
    qreal wd;
    qreal rewH;
    qreal hg;
    Label& txt2;
    RewardsList shown;
};
