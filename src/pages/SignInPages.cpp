/*
 * Builds the pages for signing in, recovering a password and registering, by form or through a
 * social network. Each page adds its inputs first, and its button reads them at the moment of the
 * tap and passes the texts to Account or SocialLogin. No input is checked here. The sign-in page
 * also leads to the other ways in and lets the player change the language.
 */
#include "pages/AccountPages.h"

#include "features/Account.h"
#include "features/SocialLogin.h"
#include "pages/Page.h"
#include "pages/SignInViews.h"

namespace {

void addLanguageRow(Page& page, Account& account)
{
    const auto [russian, english] = addLanguageFlags(page, account, 2 * page.PADDING);
    // The flags take two paddings each and the gaps half a padding each, five in all, so giving up
    // six leaves one to spare. With a padding of 10 and an inner width of 400 the text gets 340
    // and the row needs 390.
    Label& invitation = page.addParagraph(
        "AuthViaTxt", {.align = Align::Center, .width = page.innerWidth() - 6 * page.PADDING});
    page.row({&russian, &invitation, &english}, Align::Center, page.PADDING / 2);
}

void addTerms(Page& page)
{
    page.paragraph("RegBotTxt", {.font = Font::Small, .align = Align::Center});
}

} // namespace

void buildLoginPage(Page& page, Session& session, Account& account, SocialLogin& social)
{
    page.setTitle("Login");
    // Cleared on every build, so a value set earlier does not outlast the opening of this page.
    session.nextLoginNoRedir = false;
    const Input& login = page.input("login", {.placeholder = "LName", .maxChars = 50});
    const Input& pass =
        page.input("pass", {.placeholder = "Pass", .maxChars = 50, .password = true});
    page.label(page.ln("LostPass").underlined(), {.align = Align::Right, .alpha = 0.5})
        .onClick([&account] { account.goPassRec(); });
    // The captured names are references to the inputs themselves, so the tap sends what has been
    // typed by then. The inputs have to live as long as the button.
    page.button("Login", [&] { account.tryLogin(login.text(), pass.text()); }, {.name = "reg_bt"});

    addLanguageRow(page, account);
    addSocialIcons(page, social, 4 * page.PADDING);
    page.label(QString("Или"), {.align = Align::Center});
    page.button(QString("Регистрация по E-mail"), [&account] { account.goReg(); });
    page.paragraph("RegLangWarning", {.align = Align::Center});
    addTerms(page);
}

void buildPassRecPage(Page& page, Account& account)
{
    page.setTitle("Recovery");
    Input& email = page.input("email", {.placeholder = QString("E-mail"), .maxChars = 50});
    page.button("SendPass", [&] {
        // The address is read before the field is cleaned; the other way round, the typed text
        // would be lost.
        account.tryPassRec(email.text());
        email.inputClean();
    });
}

void buildRegPage(Page& page, Account& account)
{
    page.setTitle("Reg");
    const Input& login = page.input("login", {.placeholder = "LName", .maxChars = 15});
    const Input& email = page.input("email", {.placeholder = QString("E-mail"), .maxChars = 50});
    const Input& pass =
        page.input("pass", {.placeholder = "Pass", .maxChars = 20, .password = true});
    page.button("Reg", [&] { account.tryRegister(login.text(), email.text(), pass.text()); },
                {.name = "reg_bt"});
    addTerms(page);
}

void buildRegSocPage(Page& page, const Account& account, SocialLogin& social)
{
    page.setTitle("Reg");
    Column form = page.inner(page.PADDING, page.PADDING);
    Input& login = form.input("login", {.placeholder = "LName", .maxChars = 15});
    Input& email = form.input("mail", {.placeholder = QString("E-mail"), .maxChars = 50});
    // The form starts from what account.socData holds, so that has to be set before the page is
    // built. The player may edit both fields, and the edited texts are what is sent.
    login.setText(account.socData.login);
    email.setText(account.socData.email);
    form.button("Complete", [&] { social.tryRegSoc(login.text(), email.text()); },
                {.name = "reg_bt"});
}
