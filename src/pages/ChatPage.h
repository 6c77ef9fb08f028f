#pragma once

class Chat;
class Outbox;
class Page;
class Session;
class Shell;
struct Profile;

/// The chat with `Chat::messUser`, newest message first.
void buildWriteToUserPage(Page& page, const Session& session, const Profile& profile, Chat& chat);

/// Keeps whichever chat page is shown up to date. Called once.
void followChat(Shell& shell, const Session& session, Chat& chat, Outbox& outbox);
