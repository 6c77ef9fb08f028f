/*
 * Serves the web pages and pictures that belong to the app: help pages, a list of diseases with a
 * page for each, hints for questions, and image files. Each route's pattern captures the parts of
 * the path that its method needs, and the method reads them by position, so pattern and method
 * must change together. Pages are filled in from templates in the host's language, and what is not
 * found gets the common 404 reply.
 */
#include "host/web/SitePages.h"

#include "host/core/Prices.h"
#include "host/way/WayProgress.h"
#include "host/web/Templates.h"

#include <QFile>

namespace host {
namespace {

// The path is a pattern like those of the other routes, not plain text; the name is that of the
// template.
struct FixedPage {
    const char* path;
    const char* name;
};

constexpr FixedPage fixedPages[] = {
    {R"(/app_html/n_help\.html)", "help"},
    {R"(/app_html/n_about\.html|/)", "about"},
    {R"(/server_command\.php)", "bridge"},
};

// Taken from the constants that the game charges by, so the pages cannot quote another price.
Blanks prices()
{
    const std::pair<const char*, int> table[] = {
        {"themeRefresh", price::themeRefresh},
        {"wrongAnswerRemoval", price::wrongAnswerRemoval},
        {"fourPlayerGame", price::fourPlayerGame},
        {"onlineTournament", price::onlineTournament},
        {"viewQuestion", price::viewQuestion},
        {"addStar", price::addStar},
        {"skipWait", price::skipWait},
        {"missingStar", price::missingStar},
    };
    Blanks blanks;
    for (const auto& [name, coins] : table)
        blanks.insert(name, QString::number(coins));
    return blanks;
}

/// The prices, and the address of this site as the reader reached it.
Blanks pageBlanks(const WebRequest& request)
{
    Blanks blanks = prices();
    // Leaves the scheme, the host and the port, so links work under whichever name the reader
    // used.
    const QUrl site = request.url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery
                                           | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    blanks.insert("site", site.toString(QUrl::FullyEncoded).toHtmlEscaped());
    return blanks;
}

WebResponse fileAt(const QString& path, const QByteArray& type)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? WebResponse{WebResponse::ok, type, file.readAll()}
                                      : WebResponse::missing();
}

} // namespace

void SitePages::addRoutes(Routes& routes) const
{
    // Binds the method to this object, which must therefore outlive the routes.
    const auto add = [&](const char* pattern, auto method) {
        routes.add(pattern, std::bind_front(method, this));
    };
    // No pattern lets a dot or a slash into a file's name.
    add(R"(/((?:ava_new|crowns|rewards|university|game|end_img)/[\w-]+\.png))",
        &SitePages::sitePicture);
    // The four folders lead to the same pictures. Their group does not capture, so captures[0] is
    // the file's name.
    add(R"(/(?:questions_t|qs_img|task_img|task_qst)/(\w+\.jpg))", &SitePages::questionPicture);
    add(R"(/app_html/n_dis\.html)", &SitePages::diseaseIndex);
    add(R"(/diseases/(\d+)\.html)", &SitePages::disease);
    add(R"(/task_help/(\d+)_(\d+)\.html)", &SitePages::taskHelp);
    routes.add(R"(/app_html/inet_test\.txt)",
               [](const WebRequest&) { return WebResponse::plain(WebResponse::ok, "ok"); });
    // The page is copied into the responder, and its blanks are filled for each request because
    // the site's address may differ.
    for (const FixedPage& page : fixedPages)
        routes.add(page.path, [this, page](const WebRequest& request) {
            return renderPage(language, page.name, pageBlanks(request));
        });
}

WebResponse SitePages::sitePicture(const WebRequest& request) const
{
    // The capture holds the folder too, as in "game/x.png".
    return fileAt(packageFolder + "/site/" + request.captures[0], "image/png");
}

WebResponse SitePages::questionPicture(const WebRequest& request) const
{
    return fileAt(packageFolder + "/langs/" + language.code() + "/pictures/" + request.captures[0],
                  "image/jpeg");
}

WebResponse SitePages::diseaseIndex(const WebRequest&) const
{
    // The map puts the links in order of name, whatever order the ids have. It keeps one link for
    // each name.
    QMap<QString, QString> itemsByName;
    for (const auto& [id, entry] : table.diseases.asKeyValueRange()) {
        // Both values go into one arg call, so a percent sign in a name is not taken for a marker.
        itemsByName.insert(entry.name, QString(R"(<a class="link" href="/diseases/%1.html">%2</a>)")
                                           .arg(QString::number(id), entry.name.toHtmlEscaped()));
    }
    return renderPage(language, "diseases", {{"links", itemsByName.values().join(u'\n')}});
}

WebResponse SitePages::disease(const WebRequest& request) const
{
    const auto entry = table.diseases.find(request.captures[0].toInt());
    if (entry == table.diseases.end())
        return WebResponse::missing();
    QString symptoms;
    // Only the keys are needed: they are the ids of the symptoms, and the weights are not shown.
    for (const int id : entry->weights.keys()) {
        const Diseases::Entry symptom = table.symptoms[id];
        symptoms += QString("<dt>%1</dt><dd>%2</dd>\n")
                        .arg(symptom.name.toHtmlEscaped(), symptom.description.toHtmlEscaped());
    }
    return renderPage(language, "disease",
                      {{"name", entry->name.toHtmlEscaped()},
                       {"description", entry->description.toHtmlEscaped()},
                       {"symptoms", symptoms}});
}

WebResponse SitePages::taskHelp(const WebRequest& request) const
{
    // A question number outside 1 to 10 gives null, and so does one too large for an int, which is
    // read as 0.
    const Question* question =
        Task{request.captures[0].toInt(), request.captures[1].toInt()}.in(bank);
    if (!question)
        return WebResponse::missing();
    // The hint gives away one wrong answer, always the last in the bank's order, so asking again
    // reveals no more.
    return renderPage(language, "task_help",
                      {{"category", bank.themeName(question->theme).toHtmlEscaped()},
                       {"question", question->text.toHtmlEscaped()},
                       {"wrong", question->wrongAnswers().last().toHtmlEscaped()}});
}

} // namespace host
