#pragma once

#include <QString>

#include <stdexcept>

/// A file without which the app cannot run is missing or damaged. The message is for the user.
struct PackageError : std::runtime_error {
    PackageError(const QString& path, const QString& problem)
        : std::runtime_error(("Cannot use " + path + ": " + problem + ".").toStdString())
    {
    }
};
