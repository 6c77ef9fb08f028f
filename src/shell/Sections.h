#pragma once

#include <QPointer>

#include <map>

class Node;
class Scroller;

/// The collapsible sections of the page. A closed section takes no room: what follows it on the
/// page moves down when it opens.
class Sections {
public:
    Sections(Scroller& scroller, qreal gap) : scroller(scroller), gap(gap) {}

    /// `section` is a child of the page, which has left room for it only if it is open.
    void add(int number, Node& section, bool open);
    void clear() { hidedContent.clear(); }
    /// Toggles the section.
    void showHided(int number);
    bool step();

private:
    bool stepOpen(Node& section);
    bool stepClosed(Node& section);

    Scroller& scroller;
    qreal gap;
    std::map<int, QPointer<Node>> hidedContent;
    std::map<int, bool> hidedContentV; ///< Wanted open.
};
