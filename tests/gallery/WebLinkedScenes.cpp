/*
 * Enters the symptom search, the video, the social registration and the question proposal into the
 * gallery. The pages are opened directly, or reached by a frame that the host sends unasked, and
 * then filled by typing, tapping and pushed results.
 */
#include "gallery/Scene.h"

namespace {

void showResults(Phone& phone, PageId page)
{
    phone.open(page);
    // The queries and the button's text are Russian in both languages of the gallery.
    for (const QString query : {"Головная боль", "Высокая температура"}) {
        phone.type("hint", query);
        phone.tap("Поиск");
    }
    // Two diseases split by "!!", each with four parts split by "**": name, link, number and
    // description.
    phone.host().push("ok#18##Острая респираторная вирусная инфекция**http://a.example**76**"
                      "Воспаление дыхательных путей с насморком, кашлем и слабостью."
                      "!!Грипп**http://a.example**9**Внезапный жар и ломота в теле.");
}

void showFilledProposal(Phone& phone)
{
    // The theme is set and the phone settled first, so that the field "q_text" is there to type
    // into.
    phone.features().proposal.setSendQstThm({1, phone.ln("Thm1")});
    phone.settle();
    phone.type("q_text", inLanguage(phone, "Which artery is the largest in the human body?",
                                    "Какая артерия самая крупная в теле человека?"));
}

const Scenes scenes{
    {"11 symptoms, welcome", [](Phone& phone) { phone.open(PageId::DisSearchPage); }},
    {"11 symptoms, diseases", [](Phone& phone) { showResults(phone, PageId::DisSearchPage); }},
    {"12 symptoms, look-up", [](Phone& phone) { showResults(phone, PageId::DisSymptomsPage); }},
    {"13 symptoms, comparison", [](Phone& phone) { phone.open(PageId::DisDiffPage); }},
    {"24 video",
     [](Phone& phone) {
         phone.host().push("ok#77");
         phone.advance(2s);
     }},
    {"30 social registration",
     [](Phone& phone) { phone.host().push("ok#58####guest@stand-in.example#Guest"); }},
    {"37 proposal, no theme", [](Phone& phone) { phone.open(PageId::SendQstPage); }},
    {"37 proposal, filled", showFilledProposal},
    {"38 proposal, themes", [](Phone& phone) { phone.open(PageId::SendQstThmPage); }},
};

} // namespace
