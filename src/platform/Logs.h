#pragma once

#include "platform/Callbacks.h"

#include <QString>

/// The traffic log and the event log. Lines go to the debug output (categories
/// `cortamendix.traffic` and `cortamendix.events`) and to whoever listens.
/// Callers mask secrets before they log.
class Logs {
public:
    void traceS(const QString& line);
    void traceE(const QString& line);

    Signal<const QString&> trafficLogged;
    Signal<const QString&> eventLogged;
};
