/*
 * Runs a handler, turns what it throws into a line of the event log, and raises `handled` after
 * success and failure alike.
 */
#include "platform/Guard.h"

#include "platform/Logs.h"

#include <cxxabi.h>
#include <system_error>

namespace {

QString typeName(const std::exception& error)
{
    // The demangled name comes from malloc, hence `free` as the deleter. It is null on failure,
    // and the raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : typeid(error).name();
}

int codeOf(const std::exception& error)
{
    // Only a system_error carries a code; other exceptions are logged with 0.
    const auto* systemError = dynamic_cast<const std::system_error*>(&error);
    return systemError ? systemError->code().value() : 0;
}

} // namespace

void Guard::run(const Action& handler)
{
    try {
        handler();
    } catch (...) {
        uncaughtErrorHandler(std::current_exception());
    }
    handled();
}

void Guard::uncaughtErrorHandler(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        logs.traceE("Uncaught Error: " + QString::number(codeOf(thrown)) + ", " + typeName(thrown)
                    + ", " + thrown.what());
    } catch (...) {
        // What is not a std::exception has no `what()`, so a thrown int leaves only its type name,
        // not demangled.
        logs.traceE(QString("Unknown event: ") + abi::__cxa_current_exception_type()->name());
    }
}
