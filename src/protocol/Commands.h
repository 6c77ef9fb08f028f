/*
 * Declares the builders for the commands that go to the host. They take typed arguments and return
 * a CommandFrame, which the caller still has to send. Player text can be passed raw, because the
 * CommandFrame constructor replaces markers and separators in its fields. Most builders take
 * Credentials first; the exceptions are the first ones, up to getConfig, and the symptom search.
 * Two helpers, messageIn and isAcceptTourn, go the other way and examine a finished command.
 */
#pragma once

#include "protocol/CommandFrame.h"

#include <array>
#include <optional>

/// What nearly every command begins with.
struct Credentials {
    QString login;
    // A plain QString becomes a field that logText() prints as it is. The key is masked only if it
    // is wrapped in Secret when the command is built; the same goes for passwords and push tokens.
    QString sessionKey;
};

/// The opaque values of a `SocDataRecord` that go back to the host with "sociallogin".
struct SocialHandBack {
    QString first;
    QString second;
    QString third;
};

struct ProfileSettings {
    QString firstName;
    QString lastName;
    QString university;
    QString town;
    bool allowPush = false;
};

/// A question that a player writes for the question base.
struct QuestionDraft {
    QString question;
    QString rightAnswer;
    // The size is fixed at three, but an answer left out is just an empty string, which the type
    // does not report.
    std::array<QString, 3> wrongAnswers;
};

// The numbers are explicit, so reordering the names leaves them unchanged. A scoped enum does not
// convert to int by itself, so it needs a cast to become a command field.
enum class MessageOrigin { stored = 1, typed = 2 };

struct OutgoingMessage {
    QString recipient;
    // Text read back from a command has been through the cleaning of CommandFrame, so it can
    // differ from what was typed: a marker in it reads as "_____".
    QString text;
};

/// Every command of the app, one function for each command word.
namespace command {

// Session and account
/// `appOS` goes only with a login that the player typed.
CommandFrame login(const QString& login, const QString& pass,
                   std::optional<int> appOS = std::nullopt);
// Email comes before login here, but after it in socialLogin. Both are QStrings, so the compiler
// accepts a swap.
CommandFrame registerAccount(const QString& email, const QString& login, const QString& pass,
                             int appOS);
CommandFrame sendNewPass(const QString& email);
CommandFrame socialData(const QString& socIP);
CommandFrame socialLogin(const SocialHandBack& handBack, const QString& login, const QString& email,
                         int appOS);
CommandFrame getConfig(const QString& version);
// The date needs 64 bits: an int runs out after about 25 days of milliseconds. CommandField has no
// 64-bit constructor and would quietly narrow the value to int, so it has to be turned into text
// first.
CommandFrame update(const Credentials& player, qint64 eventDateMs, const QString& curGame);
CommandFrame goOffline(const Credentials& player);
CommandFrame goOnline(const Credentials& player);
CommandFrame setOs2(const Credentials& player, int appOS, const QString& pushToken);
CommandFrame settings(const Credentials& player, const ProfileSettings& profile);
CommandFrame getAvatars(const Credentials& player);
CommandFrame setAva(const Credentials& player, const QString& avatarId);
CommandFrame getBgs(const Credentials& player);
// The background id is a number, while the avatar id is text. A number is written in its shortest
// form, 7 as "7"; text keeps its own, such as "007".
CommandFrame setBg(const Credentials& player, int backgroundId);
CommandFrame getUserStat(const Credentials& player);
CommandFrame getUniHint(const Credentials& player, const QString& typed);

// Coins
CommandFrame playRewVideo(const Credentials& player);
CommandFrame giveVideoReward(const Credentials& player);
CommandFrame getDailyReward(const Credentials& player);

// Chat, events and players
CommandFrame sendMess(const Credentials& player, const QString& recipient, const QString& text,
                      MessageOrigin origin);
/// What a command made by `sendMess` carries; nullopt for any other.
std::optional<OutgoingMessage> messageIn(const CommandFrame& command);
// A QStringList converts to a single field joined with "#": "anna" and "ben" become "anna#ben",
// and an empty list an empty field. getOnline2 has the same signature, so mixing up the two
// compiles.
CommandFrame getOnline(const Credentials& player, const QStringList& logins);
CommandFrame getOnline2(const Credentials& player, const QStringList& logins);
CommandFrame userExist(const Credentials& player, const QString& login);
CommandFrame getEvents(const Credentials& player);
CommandFrame getUser(const Credentials& player, const QString& login);
CommandFrame searchUser(const Credentials& player, const QString& name);
CommandFrame getInvites(const Credentials& player);
CommandFrame acceptInvite(const Credentials& player, const QString& login);
CommandFrame delInvite(const Credentials& player, const QString& login);
CommandFrame getFriends(const Credentials& player);
CommandFrame addFriend(const Credentials& player, const QString& login);
CommandFrame dellFriend(const Credentials& player, const QString& login);
// The page and the page count are neighbouring ints, as in getRank2, where the kind stands before
// them too; a wrong order compiles.
CommandFrame getPlOnl(const Credentials& player, int page, int pageCount);

// Ratings
CommandFrame getRank2(const Credentials& player, int kind, int page, int pageCount,
                      const QString& university, bool showAll);
CommandFrame getUniver(const Credentials& player, const QString& universityId);

// Game search
CommandFrame play(const Credentials& player);
CommandFrame unplay(const Credentials& player);
CommandFrame playFt(const Credentials& player);
CommandFrame unplayFt(const Credentials& player);
CommandFrame playRnk(const Credentials& player);
CommandFrame unplayRnk(const Credentials& player);
CommandFrame playLg(const Credentials& player);
CommandFrame unplayLg(const Credentials& player);
CommandFrame playFt2(const Credentials& player);
CommandFrame unplayFt2(const Credentials& player);
CommandFrame playFt3(const Credentials& player);
CommandFrame unplayFt3(const Credentials& player);
// Of the searches here, only this pair takes an id, so a caller has to keep it for unplayOtn.
CommandFrame playOtn(const Credentials& player, const QString& tournamentId);
CommandFrame unplayOtn(const Credentials& player, const QString& tournamentId);
CommandFrame playAcr(const Credentials& player);
CommandFrame unplayAcr(const Credentials& player);

// Duel
CommandFrame getGame(const Credentials& player, const QString& gameId);
CommandFrame startPlay(const Credentials& player, const QString& gameId);
CommandFrame chooseThm(const Credentials& player, const QString& gameId, int position);
CommandFrame changeThm(const Credentials& player, const QString& gameId);
CommandFrame ansQst(const Credentials& player, const QString& gameId, int answer);
CommandFrame delWrongQst(const Credentials& player, const QString& gameId);
/// `kind`: 1 a quiz duel, 2 an accreditation duel.
CommandFrame invite(const Credentials& player, const QString& login, int kind);
CommandFrame reportQst(const Credentials& player, const QString& complaint);

// Tournaments
/// `kind`: 1 quiz tournaments, 2 accreditation tournaments.
CommandFrame getTourns(const Credentials& player, int kind);
CommandFrame getTourn(const Credentials& player, const QString& tournamentId);
CommandFrame acceptTourn(const Credentials& player, const QString& tournamentId);
/// Whether `acceptTourn` made that command.
bool isAcceptTourn(const CommandFrame& command);
CommandFrame getOTournWp(const Credentials& player, const QString& tournamentId);
// Takes no tournament id, unlike ansQst with its game id, so a caller cannot name the tournament
// here.
CommandFrame ansOTourn(const Credentials& player, int answer);
CommandFrame ansOTournOtn(const Credentials& player, int answer);
CommandFrame updateOTourn(const Credentials& player);
CommandFrame updateOTournOtn(const Credentials& player);

// Doctor's way
CommandFrame getTasks(const Credentials& player);
CommandFrame getTask(const Credentials& player, int categoryId);
CommandFrame startTask(const Credentials& player, int categoryId, int question);
CommandFrame answerTask(const Credentials& player, int answer);
CommandFrame removeTaskTime(const Credentials& player);
// One letter away from addTaskStar, which also takes a category and a question; the differing
// arguments keep a mix-up from compiling.
CommandFrame addTaskStars(const Credentials& player);
CommandFrame getTaskQst(const Credentials& player, int categoryId, int question);
CommandFrame addTaskStar(const Credentials& player, int categoryId, int question);
CommandFrame reportQstTask(const Credentials& player, const QString& complaint);

// Question base
CommandFrame getUqThms(const Credentials& player);
CommandFrame getUqQsts(const Credentials& player, int themeId);
// Author and question id are both strings and keep this order in the calls up to setUqRank. editUq
// takes the question id without an author.
CommandFrame getUqQst(const Credentials& player, const QString& author, const QString& questionId);
CommandFrame getUqRank(const Credentials& player, const QString& author, const QString& questionId);
CommandFrame getUqComm(const Credentials& player, const QString& author, const QString& questionId);
CommandFrame sendUqComm(const Credentials& player, const QString& author, const QString& questionId,
                        const QString& comment);
/// `special` counts only with a vote up.
CommandFrame setUqRank(const Credentials& player, const QString& author, const QString& questionId,
                       bool up, bool special);
CommandFrame addUqQst(const Credentials& player, int themeId, const QuestionDraft& draft);
CommandFrame editUq(const Credentials& player, const QString& questionId,
                    const QuestionDraft& draft);

// Symptom search
CommandFrame getDsHint(int kind, const QString& typed);
// Like getDsHint, it takes no Credentials, so it can be built without a session key.
CommandFrame startSearch(const QStringList& terms, int kind);

} // namespace command
