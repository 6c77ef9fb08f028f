#include "host/accounts/PasswordSignIn.h"

#include "host/accounts/SenderAddress.h"
#include "host/core/Phrases.h"
#include "host/core/Secrets.h"
#include "host/core/Typed.h"

#include <QFile>

#include <cmath>

namespace host {

constexpr Millis recoveryLifetime = 24h;
constexpr int recoveryPasswordBytes = 6;

namespace {

/// Slow work for an address that has taken more of its burst lately waits behind that of one that
/// has taken less, and all of it behind a clean sign-in.
int priorityAfter(const RateLimit<QHostAddress>& limit, Rate rate, const QHostAddress& address,
                  Millis now)
{
    const double taken = limit.wait(address, now, rate.burst).count() * rate.perSecond / 1000;
    return -std::max(1, static_cast<int>(std::lround(taken)));
}

} // namespace

void PasswordSignIn::addCommands(Commands& commands)
{
    commands.add(this, {
                           {"register", &PasswordSignIn::registerAccount, Access::open},
                           {"login", &PasswordSignIn::login, Access::open},
                           {"sendnewpass", &PasswordSignIn::sendNewPassword, Access::open},
                       });
}

void PasswordSignIn::registerAccount(Request& request)
{
    limitRegistrations(request);
    const QString email = request.fields.text(1).trimmed();
    const QString login = request.fields.text(2).trimmed();
    const QString password = request.fields.text(3);
    credentials.checkNew(login, email);
    Credentials::checkPassword(password, request.fields.text(4));
    request.slowWork = [=, this]() -> Handler {
        return [this, account = NewAccount{login, email, hasher.hash(password)}](Request& request) {
            status.signIn(request, credentials.create(account), ReplyCode::newAccountLoginReply);
        };
    };
}

/// An unknown login counts as a failure too, so that guesses spread over logins are slowed by
/// their address. An empty login or password, which a signed-out app sends on every tick of its
/// poll, tries no password and counts for nothing.
void PasswordSignIn::login(Request& request)
{
    const QString login = request.fields.text(1);
    const QString password = request.fields.text(2);
    const PlayerId player = society.players.find(login);
    require(player == 0 || !society.players.get(player).isHouse, ErrorCode::loginDeniedError);
    require(!login.trimmed().isEmpty() && !password.isEmpty(), ErrorCode::wrongCredentialsError);
    const SignInThrottle::Attempt attempt = throttle.admit(request, throttleKeyOf(player, login));
    if (player == 0)
        throttle.failed(attempt);
    require(player != 0, ErrorCode::wrongCredentialsError);
    const Hashes hashes = hashesOf(player);
    if (checked.vouchFor(request.connection, player, password, hashes.password))
        return finishLogin(request, player, password, hashes.password);
    request.slowWork = [this, player, hashes, password, passed = attempt.passed]() -> Handler {
        for (const QString& hash : {hashes.password, hashes.recovery}) {
            if (PasswordHasher::matches(hash, password)) {
                *passed = true;
                return
                    [=, this](Request& request) { finishLogin(request, player, password, hash); };
            }
        }
        throw Refusal{ErrorCode::wrongCredentialsError};
    };
}

void PasswordSignIn::sendNewPassword(Request& request)
{
    const QString email = request.fields.text(1).trimmed();
    limitLetters(request, email);
    const PlayerId player = credentials.ownerOf(email);
    require(player != 0, ErrorCode::incorrectEmailError);
    const QString password = randomToken(recoveryPasswordBytes);
    const QString letter =
        ground.say(phrase::recoveryLetter).arg(email, society.players.loginOf(player), password);
    request.slowWork = [=, this]() -> Handler {
        return [=, this, hash = hasher.hash(password)](Request& request) {
            startRecovery(player, hash);
            post(letter);
            request.reply(ReplyCode::newPasswordSentReply);
        };
    };
}

/// The stored login's, so that every spelling of it counts alike, or as much of an unknown one as
/// the app sends, so that a long one keeps no more.
QString PasswordSignIn::throttleKeyOf(PlayerId player, const QString& login)
{
    return (player != 0 ? society.players.loginOf(player)
                        : typed::cut(login.trimmed(), typed::login))
        .toCaseFolded();
}

/// Every request counts, refused or not, so that e-mails cannot be tried in bulk here either.
void PasswordSignIn::limitRegistrations(Request& request)
{
    const Millis now = ground.now();
    const QHostAddress address = addressOf(request);
    require(registrationsPerAddress.take(address, now), ErrorCode::serverOverloadError);
    request.slowWorkPriority =
        priorityAfter(registrationsPerAddress, limits.registrationsPerAddress, address, now);
}

/// Every request counts for its address, so that addresses cannot be tried in bulk either.
void PasswordSignIn::limitLetters(Request& request, const QString& email)
{
    const Millis now = ground.now();
    const QHostAddress address = addressOf(request);
    require(lettersPerAddress.take(address, now) && lettersPerEmail.take(email.toCaseFolded(), now),
            ErrorCode::serverOverloadError);
    request.slowWorkPriority =
        priorityAfter(lettersPerAddress, limits.recoveryLettersPerAddress, address, now);
}

PasswordSignIn::Hashes PasswordSignIn::hashesOf(PlayerId player)
{
    const Row row = ground.db.row("SELECT * FROM credentials WHERE player = ?", player).value();
    const bool recovers = row.time("recovery_until") > ground.now();
    return {row.text("password_hash"), recovers ? row.text("recovery_hash") : QString()};
}

/// The hashes may have changed while the password was being checked.
void PasswordSignIn::finishLogin(Request& request, PlayerId player, const QString& password,
                                 const QString& matchedHash)
{
    const Hashes hashes = hashesOf(player);
    if (matchedHash != hashes.password) {
        require(matchedHash == hashes.recovery, ErrorCode::wrongCredentialsError);
        credentials.setPassword(player, matchedHash);
        Sessions(ground.db).closeAll(player);
        ground.peers.forget(player);
    }
    status.signIn(request, player, ReplyCode::loginReply);
    checked.remember(request.connection, player, password, matchedHash);
}

void PasswordSignIn::startRecovery(PlayerId player, const QString& hash)
{
    ground.db.run("UPDATE credentials SET recovery_hash = ?, recovery_until = ? WHERE player = ?",
                  hash, ground.now() + recoveryLifetime, player);
}

void PasswordSignIn::post(const QString& letter) const
{
    QFile outbox(outboxPath);
    const QByteArray entry = (inUtc(ground.now()).toString(Qt::ISODate) + '\n' + letter).toUtf8();
    if (!outbox.open(QFile::Append, QFile::ReadOwner | QFile::WriteOwner)
        || outbox.write(entry + '\n') < 0 || !outbox.flush())
        throw std::runtime_error("Cannot write " + outboxPath.toStdString());
}

} // namespace host
