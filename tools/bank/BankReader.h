#pragma once

#include "bank/Bank.h"

class Diagrams;

/// Reads and checks one language's source folder. Throws a BankError at the first fault.
Bank readBank(const QString& folder, const Diagrams& diagrams);
