/*
 * Makes the small pieces that stand for a player: avatar, crown and tally.
 */
#include "pages/PlayerViews.h"

ImageLoader& addAvatar(Surface& surface, QPointF place, qreal width, const QString& avatarId)
{
    ImageLoader& avatar = surface.addPicture(avatarPath(avatarId), width);
    avatar.setName("ava");
    avatar.setPos(place);
    return avatar;
}

void addCrown(Surface& surface, QPointF corner, qreal width, int crown)
{
    if (crown != 0)
        surface.addPicture(QString("/crowns/%1.png").arg(crown), width).setPos(corner);
}

Label& addTally(Surface& surface, const QString& name, const Markup& count, Rgb back)
{
    // The width is a fixed fifth of the content, so a changing count does not move its neighbours.
    Label& tally = surface.addLabel({}, {.name = name, .width = surface.layout.contMaxW / 5});
    tally.tf.setAlignment(Qt::AlignHCenter);
    tally.setBack(back);
    setTally(tally, count);
    return tally;
}

// addTally goes through here too, so a first and a later count get the same space on both sides.
void setTally(Label& tally, const Markup& count)
{
    tally.setText(" " + count + " ");
}
