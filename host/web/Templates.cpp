#include "host/web/Templates.h"

#include <QFile>

namespace host {
namespace {

/// In one pass, so that a value is never taken for a further blank.
QString filled(const QString& name, const Blanks& blanks)
{
    QFile file(":/host/site/" + name + ".html");
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error("No template " + name.toStdString());
    QStringList pieces = QString::fromUtf8(file.readAll()).split(QRegularExpression(R"({{|}})"));
    for (qsizetype index = 1; index < pieces.size(); index += 2)
        pieces[index] = blanks.value(pieces[index]);
    return pieces.join(QString());
}

} // namespace

WebResponse renderPage(const Language& language, const QString& name, const Blanks& blanks)
{
    const QString content = filled(language.code() + '/' + name, blanks);
    const QString page = filled("frame", {{"language", language.code()}, {"content", content}});
    return {WebResponse::ok, "text/html; charset=utf-8", page.toUtf8()};
}

} // namespace host
