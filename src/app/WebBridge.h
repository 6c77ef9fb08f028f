#pragma once

#include <QStringList>

struct Features;

/// Does what a web page asks of the app. The first value is the action's code; an unknown code, or
/// too few values, does nothing.
void runBridgeAction(const QStringList& values, Features& app);
