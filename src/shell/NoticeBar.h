#pragma once

#include "shell/Surface.h"

class Random;

/// A short message under the status bar that fades by itself.
class NoticeBar {
public:
    NoticeBar(Ui& ui, Node& layer, Random& random);

    void showNotice(const Caption& text);
    /// The notice on screen; empty when there is none.
    QString text() const { return notice.node.visible() ? noticeTxt.text() : QString(); }
    bool step();

private:
    Surface notice;
    Label& noticeTxt;
    Random& random;
};
