/*
 * Declares the builders that fill a page from the question base, and a function that puts a
 * comment list on an open question. Types are only forward-declared, so callers include the
 * headers of what they pass.
 */
#pragma once

class Page;
class Players;
class QuestionBase;
class Session;
class Shell;
struct Profile;
struct QstBaseCommentList;

void buildQstBasePage(Page& page, QuestionBase& base);
void buildQstBaseThmPage(Page& page, const Profile& profile, QuestionBase& base);
void buildQstBaseQstPage(Page& page, const Session& session, QuestionBase& base, Players& players);
void buildQstBaseAddPage(Page& page, QuestionBase& base);
void buildEditUserQstPage(Page& page, QuestionBase& base);

/// Does nothing unless a question's page is shown.
void showComments(Shell& shell, const QstBaseCommentList& list, QuestionBase& base,
                  Players& players);
