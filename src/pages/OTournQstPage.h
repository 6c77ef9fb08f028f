#pragma once

#include "pages/Page.h"

class Duel;
class OnlineTournament;
class Players;
struct ParticipantAnswerRecord;

void buildOTournQstPage(Page& page, OnlineTournament& tournament, Duel& duel);

/// Shows who has answered, and how, in the first free place of the page and on its overlay.
void showParticipantAnswer(Shell& shell, const ParticipantAnswerRecord& answer, Players& players);
