/*
 * Declares the function that routes chat, outbox and event replies.
 */
#pragma once

class Chat;
class Events;
class Outbox;
class ReplyDispatcher;

void addChatReplies(ReplyDispatcher& dispatcher, Chat& chat, Outbox& outbox, Events& events);
