#include "host/web/Templates.h"

#include <QCryptographicHash>
#include <QFile>

namespace host {
namespace {

QString templateText(const QString& name)
{
    QFile file(":/host/site/" + name + ".html");
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error("No template " + name.toStdString());
    return QString::fromUtf8(file.readAll());
}

/// In one pass, so that a value is never taken for a further blank.
QString filled(const QString& name, const Blanks& blanks)
{
    QStringList pieces = templateText(name).split(QRegularExpression(R"({{|}})"));
    for (qsizetype index = 1; index < pieces.size(); index += 2)
        pieces[index] = blanks.value(pieces[index]);
    return pieces.join(QString());
}

/// The frame's style sheet by its hash, so that a style slipped into a page would not apply.
QByteArray frameStyle()
{
    static const QByteArray source = [] {
        const QString sheet = templateText("frame").section("<style>", 1).section("</style>", 0, 0);
        return "'sha256-"
               + QCryptographicHash::hash(sheet.toUtf8(), QCryptographicHash::Sha256).toBase64()
               + "'";
    }();
    return source;
}

/// Pages run no scripts; the icon is an empty one of their own.
QByteArray policyOf(const QStringList& formTargets)
{
    const QString targets = formTargets.isEmpty() ? "'none'" : formTargets.join(' ');
    return "default-src 'none'; style-src " + frameStyle() + "; img-src data:; form-action "
           + targets.toUtf8() + "; base-uri 'none'; frame-ancestors 'none'";
}

} // namespace

WebResponse renderPage(const Language& language, const QString& name, const Blanks& blanks,
                       const QStringList& formTargets)
{
    const QString content = filled(language.code() + '/' + name, blanks);
    const QString page = filled("frame", {{"language", language.code()}, {"content", content}});
    return {.status = WebResponse::ok,
            .type = "text/html; charset=utf-8",
            .body = page.toUtf8(),
            .policy = policyOf(formTargets)};
}

} // namespace host
