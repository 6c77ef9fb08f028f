/*
 * Builds the command frames for sign-in, registration, profile data, avatars, backgrounds and
 * rewards; sending them is left to the caller. Functions that take Credentials go through
 * signedBy, which puts the login and session key ahead of the listed fields, while the others
 * build their frame directly. Fields are told apart by position, so the order in a list is part of
 * the wire format.
 */
#include "protocol/Commands.h"
#include "protocol/commands/SignedBy.h"

#include <QLocale>

namespace {

// Fixed notation keeps large values free of an exponent, and the shortest precision drops padding
// zeros: 1500 becomes "1.5" and 2000 becomes "2".
QString asSeconds(qint64 milliseconds)
{
    return QString::number(static_cast<double>(milliseconds) / 1000, 'f',
                           QLocale::FloatingPointShortest);
}

} // namespace

namespace command {

CommandFrame login(const QString& login, const QString& pass, std::optional<int> appOS)
{
    // Tests whether a value is present, not its size, so an appOS of 0 is still sent.
    if (appOS)
        return {"login", {"", login, Secret{pass}, *appOS}};
    return {"login", {"", login, Secret{pass}}};
}

CommandFrame registerAccount(const QString& email, const QString& login, const QString& pass,
                             int appOS)
{
    // The password fills two consecutive fields, and both copies need the Secret wrapper.
    return {"register", {"", email, login, Secret{pass}, Secret{pass}, appOS}};
}

CommandFrame sendNewPass(const QString& email)
{
    return {"sendnewpass", {"", email}};
}

CommandFrame socialData(const QString& socIP)
{
    return {"socialdata", {Secret{socIP}}};
}

CommandFrame socialLogin(const SocialHandBack& handBack, const QString& login, const QString& email,
                         int appOS)
{
    // The hand-back values go out as second, third, first; sorting them would change what stands
    // at each position.
    return {"sociallogin",
            {"0", Secret{handBack.second}, Secret{handBack.third}, Secret{handBack.first}, login,
             email, appOS}};
}

CommandFrame getConfig(const QString& version)
{
    return {"getconfig", {version}};
}

CommandFrame update(const Credentials& player, qint64 eventDateMs, const QString& curGame)
{
    return signedBy(player, "update", {asSeconds(eventDateMs), curGame});
}

CommandFrame goOffline(const Credentials& player)
{
    return signedBy(player, "gooffline");
}

CommandFrame goOnline(const Credentials& player)
{
    return signedBy(player, "goonline");
}

CommandFrame setOs2(const Credentials& player, int appOS, const QString& pushToken)
{
    return signedBy(player, "setos2", {appOS, Secret{pushToken}});
}

CommandFrame settings(const Credentials& player, const ProfileSettings& profile)
{
    // The closing "1" is a constant that no caller can change.
    return signedBy(player, "settings",
                    {profile.firstName, profile.lastName, profile.university, profile.town,
                     profile.allowPush, "1"});
}

CommandFrame getAvatars(const Credentials& player)
{
    return signedBy(player, "getavatars", {"1", "1"});
}

CommandFrame setAva(const Credentials& player, const QString& avatarId)
{
    return signedBy(player, "setava", {avatarId});
}

CommandFrame getBgs(const Credentials& player)
{
    return signedBy(player, "getbgs");
}

CommandFrame setBg(const Credentials& player, int backgroundId)
{
    return signedBy(player, "setbg", {backgroundId});
}

CommandFrame getUserStat(const Credentials& player)
{
    return signedBy(player, "getuserstat");
}

CommandFrame getUniHint(const Credentials& player, const QString& typed)
{
    return signedBy(player, "getunihint", {typed});
}

CommandFrame playRewVideo(const Credentials& player)
{
    return signedBy(player, "playrewvideo");
}

CommandFrame giveVideoReward(const Credentials& player)
{
    return signedBy(player, "givevideoreward");
}

CommandFrame getDailyReward(const Credentials& player)
{
    return signedBy(player, "getdailyreward");
}

} // namespace command
