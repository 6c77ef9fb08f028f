#pragma once

#include "host/core/Database.h"

namespace host {

/// Creates the tables that are missing.
void createSchema(Database& db);

} // namespace host
