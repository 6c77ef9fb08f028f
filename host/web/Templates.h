#pragma once

#include "host/core/Language.h"
#include "host/web/Routes.h"

#include <QHash>

namespace host {

/// What stands for each {{name}} of a template, as HTML.
using Blanks = QHash<QString, QString>;

/// The template `site/<language>/<name>.html`, filled in and set in the site's frame.
WebResponse renderPage(const Language& language, const QString& name, const Blanks& blanks = {});

} // namespace host
