#include "host/web/Proposals.h"

#include "host/core/Holder.h"

namespace host {
namespace {

constexpr const char* formFields[] = {"log", "thm", "text", "ans_c", "ans_w1", "ans_w2", "ans_w3"};

bool isWhole(const WebRequest& form)
{
    return form.isPost && form.value("thm").toInt() > 0
           && std::ranges::none_of(formFields, [&form](const char* name) {
                  return form.value(name).trimmed().isEmpty();
              });
}

} // namespace

void Proposals::addRoutes(Routes& routes)
{
    routes.add(R"(/control-qq\.php)", std::bind_front(&Proposals::propose, this));
}

WebResponse Proposals::propose(const WebRequest& form)
{
    if (!isWhole(form))
        return WebResponse::plain(WebResponse::badRequest, "The form is not complete");
    if (!perAddress.take(holderOf(form.peer), ground.now()))
        return WebResponse::plain(WebResponse::tooMany, "Too many proposals from this address");
    ground.db.run("INSERT INTO proposals VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?)", form.value("log"),
                  form.value("thm").toInt(), form.value("text"), form.value("ans_c"),
                  form.value("ans_w1"), form.value("ans_w2"), form.value("ans_w3"), ground.now());
    return WebResponse{WebResponse::ok, "application/x-www-form-urlencoded", "result=ok"};
}

} // namespace host
