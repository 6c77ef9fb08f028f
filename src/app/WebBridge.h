#pragma once

#include <QStringList>

struct Features;
class PageBuilder;

/// Does what a web page asks of the app. The first value is the action's code; an unknown code, or
/// too few values, does nothing. Of the pages, it opens only those that `pages` builds.
void runBridgeAction(const QStringList& values, Features& app, const PageBuilder& pages);
