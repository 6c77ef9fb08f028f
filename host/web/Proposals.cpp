/*
 * Takes a question that a player proposes through a web form and stores it. The form is checked
 * first, then the limit for the sender's address, and only then is a row written, so each refusal
 * leaves the table as it was.
 */
#include "host/web/Proposals.h"

#include "host/core/Holder.h"
#include "host/core/Typed.h"

namespace host {
namespace {

struct FormText {
    const char* name;
    int longest;
};

/// In the order of the table's columns, around the theme that follows the login.
constexpr FormText formTexts[] = {
    {"log", typed::login},
    {"text", typed::proposal},
    {"ans_c", typed::proposalAnswer},
    {"ans_w1", typed::proposalAnswer},
    {"ans_w2", typed::proposalAnswer},
    {"ans_w3", typed::proposalAnswer},
};

/// Cut to what the app's form takes; empty when one is missing.
QStringList textsOf(const WebRequest& form)
{
    QStringList texts;
    for (const auto [name, longest] : formTexts) {
        texts.append(typed::cut(form.value(name), longest));
        // A text of nothing but spaces counts as missing, and one such text voids the whole form.
        if (texts.back().trimmed().isEmpty())
            return {};
    }
    return texts;
}

} // namespace

void Proposals::addRoutes(Routes& routes)
{
    routes.add(R"(/control-qq\.php)", std::bind_front(&Proposals::propose, this));
}

WebResponse Proposals::propose(const WebRequest& form)
{
    // A missing theme, or one that is not a number, becomes 0 and is refused below.
    const int theme = form.value("thm").toInt();
    const QStringList texts = textsOf(form);
    if (!form.isPost || theme <= 0 || texts.isEmpty())
        return WebResponse::plain(WebResponse::badRequest, "The form is not complete");
    // Asked only once the form is complete, so an incomplete one does not use up the address's
    // allowance.
    if (!perAddress.take(holderOf(form.peer), ground.now()))
        return WebResponse::plain(WebResponse::tooMany, "Too many proposals from this address");
    ground.db.run("INSERT INTO proposals VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?)", texts[0], theme,
                  texts[1], texts[2], texts[3], texts[4], texts[5], ground.now());
    return WebResponse{WebResponse::ok, "application/x-www-form-urlencoded", "result=ok"};
}

} // namespace host
