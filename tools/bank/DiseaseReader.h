#pragma once

#include "bank/Bank.h"

class QDir;

/// Reads symptoms.txt and diseases.txt. The table of a language without diseases.txt is empty.
DiseaseTable readDiseaseTable(const QDir& folder);
