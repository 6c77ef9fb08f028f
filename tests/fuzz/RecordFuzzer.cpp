/*
 * Runs the same fuzzed text through the parsers of the protocol records. Results are dropped: the
 * target looks only for crashes and failed checks inside the parsers, so a new record is covered
 * once its type is added to one of the lists.
 */
#include "protocol/records/AccountRecords.h"
#include "protocol/records/DuelRecords.h"
#include "protocol/records/QstPartList.h"
#include "protocol/records/QuestionBaseRecords.h"
#include "protocol/records/RatingRecords.h"
#include "protocol/records/SocialRecords.h"
#include "protocol/records/SymptomRecords.h"
#include "protocol/records/TournamentRecords.h"
#include "protocol/records/WayRecords.h"

namespace {

// The record types are named by the caller and Source is deduced, so one helper serves both plain
// text and a ReplyFrame. The fold calls each parse in the order listed.
template <class... Records, class Source>
void parseAs(const Source& source)
{
    (Records::parse(source), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QString text = QString::fromUtf8(data, qsizetype(size));
    parseAs<RewardsList, StatList, AvatarList, BgList, OwnedList, UserCardRecord, HintList,
            GameStateRecord, ThemeChoiceRecord, GameQstRecord, EndGameRecord, QstPartList,
            QstBaseThmList, QstBaseQstList, QstBaseQstRecord, QstBaseCommentList, EventList,
            OnlineFlags, ChatPartnerList, ChatMessageList, StoredMessageList, InviteList,
            FriendList, PlayersOnlineList, PlayerSearchRecord, DiagnosisResultList, TournList,
            TournBracketRecord, OTournQstRecord, WayCategoryList, TaskStarsList, TaskQstList,
            TaskQstRecord, TaskQstTextRecord>(text);
    // Takes two texts, and the one input serves as both.
    GameList::parse(text, text);
    for (int kind = 1; kind <= 5; ++kind)
        RankList::parse(text, kind);

    // The records below read from a parsed reply instead of raw text, so the input goes through
    // ReplyFrame first.
    const ReplyFrame reply = ReplyFrame::parse(text);
    reply.logText();
    parseAs<LoginRecord, UpdateRecord, SocDataRecord, GameStartRecord, UniversityCardRecord,
            OTournAnswerRecord, ParticipantAnswerRecord, TaskRightAnswerRecord,
            TaskWrongAnswerRecord>(reply);
    return 0;
}
