#pragma once

#include "features/Feature.h"
#include "features/Profile.h"

/// Signing in and out, registration, the profile, the avatar and the background.
class Account final : public Feature {
public:
    /// What follows a saved profile.
    enum class AfterSave { MainPage, AvatarPage, BackgroundPage };

    Account(const FeatureContext& context, Profile& profile);

    void goMainPage() { pageSwitch.hideContent(PageId::MainPage); }
    void goLogin() { pageSwitch.hideContent(PageId::LoginPage); }
    void goReg() { pageSwitch.hideContent(PageId::RegPage); }
    void goPassRec() { pageSwitch.hideContent(PageId::PassRecPage); }
    void goSettings();
    void goAva();
    void goBgs();
    void goStat();
    void setLangVal(const QString& code);

    void tryLogin(const QString& login, const QString& pass);
    void tryRegister(const QString& login, const QString& email, const QString& pass);
    void tryPassRec(const QString& email);
    void logOut();
    /// The press lock of the page's button "reg_bt". False when it is locked already.
    bool lockSubmit();
    void freeSubmit();

    void saveSettings();
    void goAvaSave();
    void goBgSave();
    void settingsSaved();
    void chooseAva(const QString& id);
    void avatarChosen();
    void chooseBg(int id);
    /// Records the choice. The picture behind the pages is the same for every background.
    void setBg(int id);

    OwnedList buyAvaData;
    OwnedList buyBgData;
    SocDataRecord socData; ///< From a social sign-in, until the profile page has shown it.

private:
    /// What the inputs of the profile page hold.
    ProfileSettings readForm() const;
    void forgetPlayer();

    Profile& profile;
    QString choosedAva = "0";
    AfterSave waitAva = AfterSave::MainPage;
};
