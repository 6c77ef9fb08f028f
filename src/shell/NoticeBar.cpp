/*
 * Keeps a single bar that showNotice() refills and makes opaque, and that step() fades and hides,
 * after which text() is empty.
 */
#include "shell/NoticeBar.h"

#include "platform/Random.h"

NoticeBar::NoticeBar(Ui& ui, Node& layer, Random& random)
    : notice(ui, layer.add()), noticeTxt(notice.addParagraph({}, {.color = COLOR2})), random(random)
{
    noticeTxt.setPos(notice.PADDING, std::round(notice.PADDING / 2));
    notice.node.setY(ui.layout.contentTop());
    notice.node.setTakesPointer(false);
    notice.node.hide();
}

void NoticeBar::showNotice(const Caption& text)
{
    noticeTxt.setText(text.in(notice.ln));
    Node& bar = notice.node;
    bar.clearDrawing();
    bar.fillRect({0, 0, notice.layout.appW, noticeTxt.height() + notice.PADDING}, COLOR1);
    bar.setAlpha(1);
    bar.show();
}

bool NoticeBar::step()
{
    Node& bar = notice.node;
    if (!bar.visible())
        return false;
    // Above an opacity of 0.7 about three frames in five are skipped, so the 30 steps from 1 to
    // 0.7 take some 75 frames.
    const bool lingers = bar.alpha() > 0.7 && random.fraction() <= 0.6;
    if (!lingers && !bar.fadeTowards(0, 0.01))
        bar.hide();
    return true;
}
