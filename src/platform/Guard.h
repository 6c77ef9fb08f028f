#pragma once

#include "platform/Callbacks.h"

#include <exception>

class Logs;

/// Stands at every entry into the app (input, timer, frame, socket, HTTP). An exception ends its
/// handler and is logged; it never unwinds Qt's event loop.
class Guard {
public:
    explicit Guard(Logs& logs) : logs(logs) {}

    void run(const Action& handler);

    /// Raised after each handler, since any of them may have set something in motion.
    Signal<> handled;

private:
    void uncaughtErrorHandler(const std::exception_ptr& error);

    Logs& logs;
};
