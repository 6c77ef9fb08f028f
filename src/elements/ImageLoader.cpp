/*
 * Shows one picture scaled to a fixed width, with a caption laid over its lower right corner. An
 * embedded picture is shown at once and any other is fetched, and both ways meet in `show`.
 * Picture, caption and reserved height may come in any order, so each of them ends in `arrange`,
 * which works from whatever is there.
 */
#include "elements/ImageLoader.h"

#include "platform/Picture.h"
#include "platform/PictureCache.h"

ImageLoader::ImageLoader(PictureCache& pictures, qreal width, const QString& baseAddress,
                         QString path, CaptionLook caption)
    : wd(width), source(std::move(path)), captionLook(std::move(caption))
{
    setChildrenTakePointer(false);
    if (auto embedded = createInstance(source, {})) {
        show(std::move(embedded), embeddedPictureSize(source));
        return;
    }
    pictures.fetch(QUrl(baseAddress + source), *this, [this](const QImage& image) {
        show(std::make_unique<Picture>(image, QSizeF()), image.size());
    });
}

void ImageLoader::setText(const Markup& text)
{
    if (!txt) {
        txt = &add<Label>(captionLook.font, Markup());
        txt->setBack(captionLook.color, 0.5);
    }
    txt->setText(text);
    arrange();
}

void ImageLoader::reserveHeight(qreal height)
{
    setContentRect({0, 0, wd, height});
    arrange();
}

void ImageLoader::show(std::unique_ptr<Picture> arrived, QSizeF naturalSize)
{
    // Keeps a zero out of the division below. Without a picture the caption stays hidden too.
    if (naturalSize.isEmpty())
        return;
    aspect = naturalSize.width() / naturalSize.height();
    picture = &adopt(std::move(arrived));
    // The caption may have been added first, and the picture has to lie beneath it.
    picture->lower();
    arrange();
}

void ImageLoader::arrange()
{
    if (picture) {
        // With `wd` 100 and an aspect of 2 the picture is 50 high; in a reserved height of 40 it
        // becomes 80 x 40 and starts at x = 10.
        hg = contentRect().isEmpty() ? wd / aspect : std::min(wd / aspect, contentRect().height());
        picture->setSize({hg * aspect, hg});
        picture->setX((wd - picture->width()) / 2);
    }
    if (!txt)
        return;
    txt->setVisible(picture != nullptr);
    if (picture) { // A picture fitted into its room is narrower than it: the caption keeps to it.
        txt->limitWidth(picture->width());
        txt->setPos(picture->right() - txt->width(), hg - txt->height());
    }
}
