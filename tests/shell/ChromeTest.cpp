#include "elements/Label.h"
#include "platform/Stage.h"
#include "support/AppTest.h"

namespace {

/// Every node of the tree in the order in which it is painted, the lowest first.
void collectPainted(Node& node, std::vector<const Node*>& painted)
{
    painted.push_back(&node);
    for (Node* child : node.nodes())
        collectPainted(*child, painted);
}

class Chrome : public SignedInTest {
protected:
    /// Where each node comes in the painting; -1 for one that is not on screen.
    std::vector<qsizetype> paintingPlaces(const std::vector<const Node*>& nodes)
    {
        std::vector<const Node*> painted;
        collectPainted(stage().root(), painted);
        std::vector<qsizetype> places;
        for (const Node* node : nodes)
            places.push_back(std::ranges::find(painted, node) - painted.begin());
        return places;
    }

    /// The bar that holds the notice's text.
    const Node* noticeBar()
    {
        std::vector<const Node*> painted;
        collectPainted(stage().root(), painted);
        for (const Node* node : painted)
            if (const auto* label = dynamic_cast<const Label*>(node);
                label && label->text() == notice())
                return label->parentNode();
        return nullptr;
    }
};

TEST_F(Chrome, TheNoticeLiesUnderTheIconsAndTheMenuAndTheReconnectScreenOverAll)
{
    shell().notices.showNotice("AppOnline");
    shell().connectionIcons.showIEW();
    shell().sideMenu.showMenu();
    shell().reconnectScreen.createRecSpr();
    settle();
    ASSERT_NE(noticeBar(), nullptr);

    std::vector<const Node*> fromTheBottom{
        &shell().statusBar.status,    noticeBar(),
        &shell().connectionIcons.ieE, &shell().connectionIcons.ieW,
        &shell().sideMenu.menu,
    };
    // The two scroll bars and the click blocker.
    std::ranges::copy(shell().layers.scrolling.nodes(), std::back_inserter(fromTheBottom));
    fromTheBottom.push_back(shell().layers.reconnect.nodes().at(0));
    const auto places = paintingPlaces(fromTheBottom);
    EXPECT_TRUE(std::ranges::is_sorted(places)) << testing::PrintToString(places);
}

} // namespace
