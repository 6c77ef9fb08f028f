#pragma once

#include <QString>

#include <stdexcept>

/// Why a bank cannot be compiled, worded for its author.
struct BankError : std::runtime_error {
    explicit BankError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
