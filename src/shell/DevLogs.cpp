/*
 * Collects lines from the two log signals into two capped lists and opens either list in window 2
 * when its icon is tapped. Lines are recorded only in developer mode. Each one also makes its icon
 * opaque, which step fades back to the resting level, and is added to that log's text if its
 * window is open.
 */
#include "shell/DevLogs.h"

#include "platform/Logs.h"
#include "shell/SettingsStore.h"
#include "shell/Windows.h"

namespace {

constexpr qreal restingAlpha = 0.5;

} // namespace

DevLogs::DevLogs(Surface statusBar, Logs& logs, SettingsStore& settings, Windows& windows)
    : settings(settings),
      windows(windows), devSLog{"slog", 20,
                                statusBar.addIcon("DevServerIcon", 2 * statusBar.PADDING,
                                                  [this] { openDevS(); })},
      devELog{"elog", 30,
              statusBar.addIcon("DevErrorIcon", 2 * statusBar.PADDING, [this] { openDevE(); })}
{
    // The event log's icon goes first, since the other is placed relative to it.
    devELog.icon.setPos(statusBar.layout.appW / 2, std::round(statusBar.PADDING / 2));
    placeBefore(devSLog.icon, devELog.icon);
    logs.trafficLogged.connect([this](const QString& line) { record(devSLog, line); });
    logs.eventLogged.connect([this](const QString& line) { record(devELog, line); });
}

// Switching off clears nothing: lines recorded so far are still listed when the mode is on again,
// but those logged in between are lost.
void DevLogs::setDevMode(bool on)
{
    settings.devMode = on;
    settings.updateUserData();
    showIcons();
}

void DevLogs::showIcons()
{
    for (Log* log : {&devSLog, &devELog}) {
        log->icon.setVisible(settings.devMode);
        log->icon.setAlpha(restingAlpha);
    }
}

void DevLogs::record(Log& log, const QString& line)
{
    if (!settings.devMode)
        return;
    // The newest line goes in front, so the one dropped from the end is the oldest: with a
    // capacity of 20, the 21st line pushes out the first.
    log.lines.prepend(line);
    if (log.lines.size() > log.capacity)
        log.lines.removeLast();
    log.icon.setAlpha(1);
    // An open log window keeps what it showed, so that it grows while it is read.
    if (auto* shown = windows.win2.child<Label>(log.windowText))
        shown->setText(line + '\n' + shown->text());
}

void DevLogs::open(const Log& log)
{
    Column window = windows.createWin2();
    const Box area = Box::pixels(window.innerWidth(), window.layout.contMaxH - 6 * window.PADDING);
    auto& text = window.node.add<Label>(window.layout.smallFont, log.lines.join('\n'), area,
                                        TXT_STYLE_PLAIN);
    // record finds the open text by this name; without it the window would stop growing.
    window.place(text).setName(log.windowText);
    windows.initWin2();
}

bool DevLogs::step()
{
    // Fades this icon before the `||`, which would otherwise skip it in frames where the other
    // icon still moves.
    const bool trafficFades = devSLog.icon.fadeTowards(restingAlpha, 0.01);
    return devELog.icon.fadeTowards(restingAlpha, 0.01) || trafficFades;
}
