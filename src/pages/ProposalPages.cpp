/*
 * Builds the form for proposing a question and the list from which its theme is chosen. The chosen
 * theme is kept in the proposal, and the form looks at it while being built: without a theme the
 * inputs and the send button are disabled.
 */
#include "pages/ProposalPages.h"

#include "features/QuestionProposal.h"
#include "pages/Page.h"

void buildSendQstPage(Page& page, QuestionProposal& proposal)
{
    const auto& theme = proposal.sendQstThm;
    // The return type is written out because a lambda would otherwise return the input by value,
    // while the send handler needs the one on the page.
    const auto addField = [&](const QString& name, const InputLook& look) -> const Input& {
        Input& input = page.input(name, look);
        if (!theme) {
            input.disable();
            input.setMaxAlpha(0.5);
        }
        return input;
    };
    const InputLook wrongLook{.placeholder = "EnterWrongAns", .font = Font::Normal};

    page.setTitle("SendQst");
    page.button(theme ? Caption(theme->name) : "ChooseThm", [&] { proposal.goSendQstThm(); });
    const Input& question = addField("q_text", {.placeholder = "EnterQst", .maxChars = 500});
    const Input& right =
        addField("q_ans", {.placeholder = "EnterCorrectAns", .font = Font::Normal});
    const Input& wrong1 = addField("q_wrong1", wrongLook);
    const Input& wrong2 = addField("q_wrong2", wrongLook);
    const Input& wrong3 = addField("q_wrong3", wrongLook);
    // The inputs are read at the tap. The theme is not passed along, as the proposal already holds
    // it.
    const auto send = [&] {
        proposal.sendQst(
            {question.text(), right.text(), {wrong1.text(), wrong2.text(), wrong3.text()}});
    };
    page.button("Send", send, {.enabled = theme.has_value()}).setTakesPointer(theme.has_value());
    page.paragraph("SendQstTxt");
}

void buildSendQstThmPage(Page& page, QuestionProposal& proposal)
{
    constexpr int lastTheme = 37;
    constexpr int unusedNumber = 34;
    page.setTitle("ChooseThm");
    // Numbers 1 to 37 without 34 give 36 buttons. A further theme needs a higher limit here and a
    // text under its "Thm" key.
    for (int number = 1; number <= lastTheme; ++number) {
        if (number == unusedNumber)
            continue;
        const QuestionProposal::Theme theme{number, page.ln.plain("Thm" + QString::number(number))};
        page.button(theme.name, [&proposal, theme] { proposal.setSendQstThm(theme); });
    }
}
