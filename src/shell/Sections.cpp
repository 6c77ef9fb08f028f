/*
 * showHided() only flips the wanted state, and step() brings each section towards it. An opening
 * section takes its room at once and then fades in; a closing one fades out first and gives its
 * room back at the end.
 */
#include "shell/Sections.h"

#include "shell/Scroller.h"

namespace {

constexpr qreal sectionFadeStep = 0.05;

} // namespace

void Sections::add(int number, Node& section, bool open)
{
    hidedContent[number] = &section;
    hidedContentV[number] = open;
    section.setVisible(open);
}

void Sections::showHided(int number)
{
    if (hidedContent.contains(number))
        hidedContentV[number] = !hidedContentV[number];
}

bool Sections::step()
{
    bool moved = false;
    // A QPointer turns null when its node is destroyed, so such entries are passed over.
    for (const auto& [number, section] : hidedContent)
        if (section)
            moved |= hidedContentV[number] ? stepOpen(*section) : stepClosed(*section);
    return moved;
}

bool Sections::stepOpen(Node& section)
{
    if (section.visible())
        return section.fadeTowards(1, sectionFadeStep);
    section.setAlpha(0);
    section.show();
    // A height of 80 and a gap of 10 push what follows down by 90.
    scroller.shiftBelow(section, section.height() + gap);
    return true;
}

bool Sections::stepClosed(Node& section)
{
    if (!section.visible())
        return false;
    if (!section.fadeTowards(0, sectionFadeStep)) {
        section.hide();
        section.setAlpha(1);
        scroller.shiftBelow(section, -(section.height() + gap));
    }
    return true;
}
