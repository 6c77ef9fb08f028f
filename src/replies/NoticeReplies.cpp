/*
 * Shows a fixed notice for each reply or error code listed in two tables. Registration walks both
 * tables and gives the dispatcher one small handler per row, which passes the row's key to the
 * notice bar. The handlers ignore the reply's fields, so a notice that needs a value, such as a
 * waiting time, is built elsewhere. Many of these codes also have handlers in other files that
 * change state or open pages; the dispatcher therefore has to keep several handlers for one code.
 */
#include "replies/NoticeReplies.h"

#include "link/ReplyDispatcher.h"
#include "shell/NoticeBar.h"

namespace {

// One table row. The template keeps the code in its own enum type, so replies and errors cannot be
// mixed in one table, yet both suit the same registration code.
template <class Code>
struct Notice {
    Code code;
    // Points to a string literal, which lives as long as the program, so handlers may keep the
    // bare pointer. The key goes to showNotice unchanged, so its spelling must not be altered here
    // alone.
    const char* key;
};

// Two codes may share a key, as the two online tournament questions do. A code should have one row
// only, since a second row would register a second notice for it. A new account's login has no
// row, so LoginComplete comes from loginReply alone.
constexpr Notice<ReplyCode> replyNotices[] = {
    {ReplyCode::registeredReply, "RegComplete"},
    {ReplyCode::newPasswordSentReply, "NewPassSend"},
    {ReplyCode::loginReply, "LoginComplete"},
    {ReplyCode::logoutReply, "LogoutComplete"},
    {ReplyCode::avatarChosenReply, "AvaChoosed"},
    {ReplyCode::settingsSavedReply, "DataSaved"},
    {ReplyCode::inviteSentReply, "InviteSended"},
    {ReplyCode::tournamentAcceptedReply, "WaitTournStart"},
    {ReplyCode::otnQuestionReply, "NewQst"},
    {ReplyCode::otournQuestionReply, "NewQst"},
    {ReplyCode::friendAddedReply, "UserAdded"},
    {ReplyCode::reportSentReply, "QstReportSended"},
    {ReplyCode::rewardedVideoAllowedReply, "VideoWillBeginSoon"},
    {ReplyCode::questionRankChangedReply, "UQRankChanged"},
    {ReplyCode::questionReviewedReply, "UQQstReviewed"},
    {ReplyCode::questionAddedReply, "UQQstAdded"},
    {ReplyCode::dailyRewardReply, "DailyRewardGeted"},
};

// The refusals handled in SessionReplies rely on these rows for their text: the handlers there
// reset state and show no notice themselves. Removing a row would leave such a refusal without its
// message.
constexpr Notice<ErrorCode> errorNotices[] = {
    {ErrorCode::unknownCommandError, "UnknownCommand"},
    {ErrorCode::loginDeniedError, "LoginDenied"},
    {ErrorCode::incorrectLoginError, "IncorrectLogin"},
    {ErrorCode::incorrectLoginLengthError, "IncorrectLoginLength"},
    {ErrorCode::emailAlreadyRegisteredError, "EmailAlreadyReg"},
    {ErrorCode::incorrectEmailError, "IncorrectEmail"},
    {ErrorCode::passwordsDifferError, "PassNotSame"},
    {ErrorCode::incorrectPasswordLengthError, "IncorrectPassLength"},
    {ErrorCode::incorrectEmailLengthError, "IncorrectEmailSize"},
    {ErrorCode::wrongCredentialsError, "IncorrectLoginOrPass"},
    {ErrorCode::chooseUniversityError, "ChooseUniversity"},
    {ErrorCode::avatarNotFoundError, "AvaNotFound"},
    {ErrorCode::loginTakenError, "ThisLoginAlredyReg"},
    {ErrorCode::forbiddenSymbolsError, "ForbiddenSymbols"},
    {ErrorCode::serverOverloadError, "ServerOverload"},
    {ErrorCode::userNotFoundError, "UserNotFound"},
    {ErrorCode::universityNotFoundError, "UniNotFound"},
    {ErrorCode::inviteNotFoundError, "InviteNotFound"},
    {ErrorCode::gameNotFoundError, "GameNotFound"},
    {ErrorCode::notYourTurnError, "NotYourTurn"},
    {ErrorCode::themeNotFoundError, "ThmNotFound"},
    {ErrorCode::questionsNotFoundError, "QstsNotFound"},
    {ErrorCode::themeAlreadyChosenError, "YouAlreadyChooseThm"},
    {ErrorCode::themeNotChosenError, "YouNotChooseThm"},
    {ErrorCode::questionNotFoundError, "QstNotFound"},
    {ErrorCode::alreadyAnsweredError, "YouAlredyAnswer"},
    {ErrorCode::emptyMessageError, "EnterMess"},
    {ErrorCode::addressBlockedError, "IPBlocked"},
    {ErrorCode::invitesLimitError, "InvitesLimit"},
    {ErrorCode::gamesLimitError, "GamesLimit"},
    {ErrorCode::inviteAlreadySentError, "InviteAlreadySended"},
    {ErrorCode::needMoreCoinsError, "NeedMoreCoins"},
    {ErrorCode::tournamentNotFoundError, "TournNotFound"},
    {ErrorCode::tournamentFullError, "ParticipantsNotNeeded"},
    {ErrorCode::tournamentAlreadyAcceptedError, "YouAlreadyAcceptedTourn"},
    {ErrorCode::allPlacesTakenError, "AllPlacesOccupied"},
    {ErrorCode::allWrongAnswersRemovedError, "AllWrondAnsRemoved"},
    {ErrorCode::onlineTournamentAlreadyJoinedError, "YouAlredyAcceptedOTourn"},
    {ErrorCode::onlineTournamentNotFoundError, "OTournNotFound"},
    {ErrorCode::socialLoginFailedError, "CantAuthViaSoc"},
    {ErrorCode::socialDataFailedError, "CantAuthViaSoc"},
    {ErrorCode::rankTooLowError, "YourRankUnderLimit"},
    {ErrorCode::friendsLimitError, "MaxFriendsError"},
    {ErrorCode::taskNotFoundError, "TaskNotFound"},
    {ErrorCode::noAttemptsLeftError, "HaventAttempts"},
    {ErrorCode::needMoreStarsError, "NeedMoreStars"},
    {ErrorCode::fastGameLimitError, "FastGameLimit"},
    {ErrorCode::onlineTournamentLimitError, "OnlineTournLimit"},
    {ErrorCode::fieldsMissingError, "NotAllFieldsFilled"},
    {ErrorCode::rankTooLowForQuestionsError, "LowRankUQ"},
    {ErrorCode::awaitingApprovalError, "NeedWaitApproveUQ"},
    {ErrorCode::dailyRewardTakenError, "DailyRewardAlreadyGeted"},
    {ErrorCode::tournamentRunningError, "WaitUntilTournEnd"},
};

} // namespace

void addNoticeReplies(ReplyDispatcher& dispatcher, NoticeBar& notices)
{
    // Generic so that it accepts rows of both tables. The key is copied into the handler, while
    // the notice bar is held by reference and must outlive it. For example, the row for
    // logoutReply becomes a handler that calls showNotice with "LogoutComplete".
    const auto add = [&](const auto& notice) {
        dispatcher.on(notice.code, [&notices, key = notice.key] { notices.showNotice(key); });
    };
    std::ranges::for_each(replyNotices, add);
    std::ranges::for_each(errorNotices, add);
}
