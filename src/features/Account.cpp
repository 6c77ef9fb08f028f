/*
 * Turns a player's actions into page changes, commands and updates of the profile and the session.
 * Several actions come in two halves: `saveSettings` and `chooseAva` send a command, while
 * `settingsSaved` and `avatarChosen` take over the result, with the pending choice held in
 * `waitAva` and `choosedAva`. Login and registration must first win the lock on the submit button,
 * which `freeSubmit` lifts. The session's `signedOut` signal clears what belongs to the player.
 */
#include "features/Account.h"

#include "shell/PackageError.h"

namespace {

// A missing input reads as empty and a missing tick box as not ticked, so `readForm` works on any
// page.
QString textOf(const Node& page, const QString& name)
{
    const auto* input = page.child<Input>(name);
    return input ? input->text() : QString();
}

bool isTicked(const Node& page, const QString& name)
{
    const auto* box = page.child<CheckBox>(name);
    return box && box->checked;
}

} // namespace

Account::Account(const FeatureContext& context, Profile& profile)
    : Feature(context), profile(profile)
{
    session.signedOut.connect([this] { forgetPlayer(); });
}

void Account::goSettings()
{
    if (!checkOnline() || !session.logined)
        return;
    shell.sideMenu.hideMenu();
    pageSwitch.hideContent(PageId::SettingsPage);
}

void Account::goAva()
{
    request(PageId::AvaPage, command::getAvatars(session));
}

void Account::goBgs()
{
    request(PageId::BgsPage, command::getBgs(session));
}

void Account::goStat()
{
    request(PageId::StatPage, command::getUserStat(session));
}

void Account::setLangVal(const QString& code)
{
    try {
        // If this throws, the credentials and the page stay as they are and only the notice
        // appears.
        shell.language.setLang(code);
        // Credentials that no host has let in yet were typed for the host left, and the next
        // start would take them to this one.
        if (!session.logined)
            session.setCredentials({}, {});
        goMainPage();
    } catch (const PackageError& error) {
        shell.notices.showNotice(QString(error.what()));
    }
}

void Account::tryLogin(const QString& login, const QString& pass)
{
    // The page is checked first because `lockSubmit` already dims the button.
    if (!pageSwitch.isShown(PageId::LoginPage) || !lockSubmit())
        return;
    // Stored before the host has answered, so they prove nothing until `session.logined` is set.
    session.setCredentials(login, pass);
    link.sendCommand(command::login(login, pass, appOS()));
}

void Account::tryRegister(const QString& login, const QString& email, const QString& pass)
{
    if (!lockSubmit())
        return;
    session.setCredentials(login, pass);
    link.sendCommand(command::registerAccount(email, login, pass, appOS()));
}

void Account::tryPassRec(const QString& email)
{
    link.sendCommand(command::sendNewPass(email));
}

void Account::logOut()
{
    // Built from the session, so it has to precede the clearing of the key and the closing of the
    // link.
    link.sendCommand(command::goOffline(session));
    session.logined = false;
    session.sessionKey.clear();
    session.setCredentials({}, {});
    // Handlers, `forgetPlayer` among them, find the session already emptied.
    session.signedOut();
    goMainPage();
    link.close();
}

/// Whoever signs in next must not see this player's games and rewards.
void Account::forgetPlayer()
{
    // Resets the shared object in place, as `profile` is a reference.
    profile = {};
    shell.statusBar.playerTurn.hide();
    shell.statusBar.messages.reset();
    shell.statusBar.events.reset();
}

bool Account::lockSubmit()
{
    // The button's full opacity is the lock itself: 1 is free, 0.5 is taken. A dimmed button still
    // reports clicks, so callers must heed the result. A page without the button also gives false,
    // and nothing is sent.
    auto* submit = shell.content.child<Button>("reg_bt");
    if (!submit || submit->maxAlpha != 1)
        return false;
    submit->setMaxAlpha(0.5);
    return true;
}

void Account::freeSubmit()
{
    if (auto* submit = shell.content.child<Button>("reg_bt"))
        submit->setMaxAlpha(1);
}

ProfileSettings Account::readForm() const
{
    const Node& page = shell.content;
    return {.firstName = textOf(page, "name"),
            .lastName = textOf(page, "name2"),
            .university = textOf(page, "hint"),
            .town = textOf(page, "town"),
            .allowPush = isTicked(page, "notice")};
}

void Account::saveSettings()
{
    if (!pageSwitch.isShown(PageId::SettingsPage))
        return;
    // The sound choice stays in `shell.settings`; `readForm` does not include it in the command.
    shell.settings.sound = isTicked(shell.content, "sound");
    shell.settings.updateUserData();
    link.sendCommand(command::settings(session, readForm()));
}

void Account::goAvaSave()
{
    // Remembered until `settingsSaved` reads it.
    waitAva = AfterSave::AvatarPage;
    saveSettings();
}

void Account::goBgSave()
{
    waitAva = AfterSave::BackgroundPage;
    saveSettings();
}

void Account::settingsSaved()
{
    if (!pageSwitch.isShown(PageId::SettingsPage))
        return;
    // The values sent were not kept, so the form is read again, which is why the page must still
    // be shown.
    const ProfileSettings form = readForm();
    profile.nm = form.firstName;
    profile.nm2 = form.lastName;
    profile.univer = form.university;
    profile.town = form.town;
    profile.allowPush = form.allowPush;

    // Resetting to the main page keeps a later plain save from following an old request.
    const AfterSave next = std::exchange(waitAva, AfterSave::MainPage);
    // An avatar of "0" leads to the avatar page even when the background page was asked for.
    if (next == AfterSave::AvatarPage || profile.ava == "0")
        goAva();
    else if (next == AfterSave::BackgroundPage)
        goBgs();
    else
        goMainPage();
}

void Account::chooseAva(const QString& id)
{
    choosedAva = id;
    link.sendCommand(command::setAva(session, id));
}

void Account::avatarChosen()
{
    // The id comes from `chooseAva`, which stored it when it sent the command.
    profile.ava = choosedAva;
    session.logined ? goMainPage() : goLogin();
}

void Account::chooseBg(int id)
{
    // Background 0 is applied at once, without a command; for any other id only the command goes
    // out here.
    if (id == 0)
        setBg(0);
    else
        link.sendCommand(command::setBg(session, id));
}

void Account::setBg(int id)
{
    shell.settings.curBg = id;
    shell.settings.updateUserData();
    goMainPage();
}
