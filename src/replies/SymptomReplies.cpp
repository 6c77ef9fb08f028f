/*
 * Shows the results of a diagnosis search, parsed from field 3 of the reply, not field 2.
 */
#include "replies/SymptomReplies.h"

#include "link/ReplyDispatcher.h"
#include "pages/SymptomPages.h"
#include "protocol/records/SymptomRecords.h"

void addSymptomReplies(ReplyDispatcher& dispatcher, Shell& shell, SymptomSearch& search)
{
    dispatcher.on(ReplyCode::diagnosisSearchReply, [&](const ReplyFrame& reply) {
        showDiagnosisResults(shell, search, DiagnosisResultList::parse(reply.fields.text(3)));
    });
}
