/*
 * Declares the builders of the proposal form and its theme list.
 */
#pragma once

class Page;
class QuestionProposal;

void buildSendQstPage(Page& page, QuestionProposal& proposal);
void buildSendQstThmPage(Page& page, QuestionProposal& proposal);
