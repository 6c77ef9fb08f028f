/*
 * Builds one node around its own origin, centres it on the screen and scales it as a whole, so its
 * parts keep fixed coordinates.
 */
#include "shell/LoadingScreen.h"

#include "elements/Label.h"
#include "elements/LoadingDots.h"
#include "platform/Picture.h"

void LoadingScreen::show()
{
    // Laid out for the design size, around the origin.
    constexpr qreal logoSide = 112;
    constexpr qreal textWidth = 340;
    const Layout& layout = ui.layout;
    ls = &layer.add();
    ls->setName("ls");
    ls->setPos(layout.appW / 2, layout.appH / 2);
    // The height caps the scale: on a screen 333 high it is at most 333 / 666 = 0.5, whatever scl
    // is.
    ls->setScale(std::min(layout.scl, layout.appH / Layout::designSize.height()));
    ls->add<Picture>("AppLogo", QSizeF(logoSide, logoSide)).setPos(-logoSide / 2, -logoSide - 20);

    ldSym = &ls->add<LoadingDots>(ui.clock, LoadingDots::Ring, COLOR1);
    ldSym->setY(50);
    stTxt = &ls->add<Label>(TextFormat(layout.normalFont.font.family(), 18), Markup(),
                            Box::wrapped(textWidth));
    stTxt->tf.setAlignment(Qt::AlignHCenter);
    stTxt->setPos(-textWidth / 2, 20);
}

void LoadingScreen::showProblem(const Caption& text)
{
    // remove() clears only ls, so ls alone says whether ldSym and stTxt may be used.
    if (!ls)
        return;
    ldSym->hide();
    stTxt->setText(text.in(ui.language.ln));
}

void LoadingScreen::remove()
{
    if (ls)
        std::exchange(ls, nullptr)->removeElem();
}
