/*
 * Looks at the input "hint" twice a second and asks for suggestions when its text differs from
 * hintText, the last text dealt with. The signal of a page build stops this, so startHint has to
 * come after it.
 */
#include "features/Hints.h"

Hints::Hints(const FeatureContext& context)
    : Feature(context), hintTimer(shell.clock, 500ms, Timer::Repeating, [this] { findHint(); })
{
    pageSwitch.building.connect([this](PageId) { stopHint(); });
}

void Hints::startHint(const QString& knownText)
{
    hintText = knownText;
    hintTimer.start();
}

void Hints::findHint()
{
    using enum PageId;
    const auto* input = shell.content.child<Input>("hint");
    if (!input || input->text() == hintText)
        return;
    hintText = input->text();
    const PageId page = pageSwitch.curPage;
    if (page == SettingsPage)
        link.sendCommand(command::getUniHint(session, hintText));
    else if (isOneOf(page, {DisSearchPage, DisSymptomsPage, DisDiffPage}))
        link.sendCommand(command::getDsHint(int(page) - int(DisSearchPage) + 1, hintText));
}

void Hints::setHint(const QString& suggestion)
{
    if (auto* input = shell.content.child<Input>("hint")) {
        input->setText(suggestion);
        // Without this, findHint would take the suggestion for typed text and ask about it.
        hintText = input->text();
        closeHint();
    }
}

void Hints::closeHint()
{
    if (Node* box = shell.content.child("hintData"))
        cleanContent(*box);
}
