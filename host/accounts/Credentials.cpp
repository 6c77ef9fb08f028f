/*
 * Checks new logins, e-mails and passwords, and stores accounts. The checks stop at the first rule
 * that is broken, so their order decides which error the user gets. E-mails are case-folded both
 * when stored and when looked up, so spellings that differ only in case are one address.
 */
#include "host/accounts/Credentials.h"

#include "host/core/LookAlikes.h"
#include "host/core/Phrases.h"

#include <QRegularExpression>

namespace host {
namespace {

// Both ends are allowed: a login of 3 or 15 fits, one of 2 or 16 does not. The overload for text
// counts UTF-16 units.
struct Length {
    bool fits(qsizetype size) const { return size >= least && size <= most; }
    bool fits(const QString& text) const { return fits(text.size()); }

    int least;
    int most;
};

// The upper bounds are those of the app's registration form. A password is counted in characters
// as a person sees them, and is no shorter than NIST SP 800-63B asks.
constexpr Length loginLength{3, 15};
constexpr Length emailLength{5, 50};
constexpr Length passwordLength{8, 20};

// Without the anchors, a text that merely contains a fitting part would pass.
bool matchesWhole(const QString& text, const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

} // namespace

void Credentials::checkNew(const QString& login, const QString& email)
{
    checkLogin(login);
    checkEmail(email);
}

void Credentials::checkPassword(const QString& password, const QString& repeated)
{
    require(password == repeated, ErrorCode::passwordsDifferError);
    // `toUcs4` gives one element per code point, so ten emoji that fill twenty units of a
    // `QString` count as ten.
    require(passwordLength.fits(password.toUcs4().size()), ErrorCode::incorrectPasswordLengthError);
}

PlayerId Credentials::create(const NewAccount& account)
{
    checkNew(account.login, account.email);
    // The player is made first, since the credentials row needs its id.
    const PlayerId player = society.players.create(account.login);
    ground.db.run("INSERT INTO credentials (player, email, password_hash) VALUES (?, ?, ?)", player,
                  account.email.toCaseFolded(), account.passwordHash);
    society.events.add(player, EventType::news, ground.say(phrase::welcome));
    return player;
}

void Credentials::setPassword(PlayerId player, const QString& hash)
{
    ground.db.run("UPDATE credentials SET password_hash = ?, recovery_hash = '' WHERE player = ?",
                  hash, player);
}

PlayerId Credentials::ownerOf(const QString& email)
{
    return ground.db.integer("SELECT player FROM credentials WHERE email = ?",
                             email.toCaseFolded());
}

void Credentials::checkLogin(const QString& login)
{
    // This also rules out an empty login, on which `front()` below must not be called.
    require(loginLength.fits(login), ErrorCode::incorrectLoginLengthError);
    // The pattern takes letters of every script, so invisible letters and mixed scripts need
    // checks of their own.
    require(matchesWhole(login, R"([\p{L}0-9_.-]+)") && !holdsInvisibleLetters(login)
                && !mixesScripts(login),
            ErrorCode::forbiddenSymbolsError);
    require(login.front().isLetterOrNumber(), ErrorCode::incorrectLoginError);
    require(!HousePlayers::isReserved(login) && society.players.find(login) == 0
                && society.players.findLookAlike(login) == 0,
            ErrorCode::loginTakenError);
}

void Credentials::checkEmail(const QString& email)
{
    require(emailLength.fits(email), ErrorCode::incorrectEmailLengthError);
    // The domain needs at least two parts with a dot between them, so `localhost` alone is
    // refused.
    require(matchesWhole(email, R"([^@\s\p{C}]+@[\p{L}0-9-]+(\.[\p{L}0-9-]+)+)"),
            ErrorCode::incorrectEmailError);
    // Comes last, so the database is asked only about a well-formed address.
    require(ownerOf(email) == 0, ErrorCode::emailAlreadyRegisteredError);
}

} // namespace host
