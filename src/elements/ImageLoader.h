#pragma once

#include "elements/Label.h"
#include "elements/SpriteNew.h"

class Picture;
class PictureCache;

/// A picture from the game host, scaled to a width, with an optional caption at its bottom right.
/// It stays empty when the picture cannot be had.
class ImageLoader final : public SpriteNew {
public:
    struct CaptionLook {
        TextFormat font;
        Rgb color = 0xFFFFFF; ///< Of the box behind the caption.
    };

    /// Shows the embedded picture that is named like `path` if there is one.
    ImageLoader(PictureCache& pictures, qreal width, const QString& baseAddress, QString path,
                CaptionLook caption);

    void setText(const Markup& text);
    /// Holds that much room whether or not the picture has come. What lies below is placed by
    /// that room before the picture comes, so a picture that would be taller at the full width
    /// is fitted into the room, its aspect kept, rather than cover it.
    void reserveHeight(qreal height);
    QString path() const { return source; }

    qreal width() const override { return wd; }
    qreal height() const override { return std::max(hg, contentRect().height()); }

    const qreal wd;
    qreal hg = 0; ///< 0 until the picture has come.

private:
    void show(std::unique_ptr<Picture> arrived, QSizeF naturalSize);
    void arrange();

    QString source;
    CaptionLook captionLook;
    Picture* picture = nullptr;
    qreal aspect = 1;
    Label* txt = nullptr;
};
