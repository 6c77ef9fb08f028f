/*
 * Opens the questions of a live game and sends back answers and the end of the time. The kind of
 * the latest question decides which of two sets of commands is used.
 */
#include "features/OnlineTournament.h"

#include "features/Question.h"
#include "features/Tournaments.h"

OnlineTournament::OnlineTournament(const FeatureContext& context, Question& question,
                                   Tournaments& tournaments)
    : Feature(context), ansTmr2(shell), question(question), tournaments(tournaments)
{
}

void OnlineTournament::openQuestion(Type type, const QString& record)
{
    // Set before the page opens, since the commands sent from that page depend on it.
    otnType = type;
    pageSwitch.openWith(PageId::OTournQstPage, record);
}

void OnlineTournament::answerQst2(int answer)
{
    // The page is checked first, so a late tap elsewhere does not reach takeAnswer.
    if (pageSwitch.isShown(PageId::OTournQstPage) && question.takeAnswer())
        link.sendCommand(otnType == Otn ? command::ansOTournOtn(session, answer)
                                        : command::ansOTourn(session, answer));
}

void OnlineTournament::updateOTourn()
{
    link.sendCommand(otnType == Otn ? command::updateOTournOtn(session)
                                    : command::updateOTourn(session));
}

void OnlineTournament::goOTournOut()
{
    shell.windows.confirm("TournExitWarning", "Exit", [this] { tournaments.goTourns(); });
}
