#pragma once

#include "bank/Bank.h"

class Diagrams;

/// Writes the bank's databases and pictures into one language's folder of the package, in place of
/// earlier ones. Other files there are left alone.
void writePackage(const Bank& bank, const Diagrams& diagrams, const QString& folder);
