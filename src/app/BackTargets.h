#pragma once

#include "shell/PageId.h"

struct Features;

/// Opens what lies behind the page. There is no page stack: each page has one fixed way back.
void goBackFrom(PageId page, Features& app);
