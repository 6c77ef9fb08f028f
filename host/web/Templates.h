#pragma once

#include "host/core/Language.h"
#include "host/web/Routes.h"

#include <QHash>

namespace host {

/// What stands for each {{name}} of a template, as HTML.
using Blanks = QHash<QString, QString>;

/// The template `site/<language>/<name>.html`, filled in and set in the site's frame. The page's
/// policy lets in the frame's own style sheet and nothing else; its forms may go only to
/// `formTargets`, which are sources as a policy writes them.
WebResponse renderPage(const Language& language, const QString& name, const Blanks& blanks = {},
                       const QStringList& formTargets = {});

} // namespace host
