/*
 * Declares the builders of the conversation list and new-message pages.
 */
#pragma once

class Chat;
class Page;
class Players;

void buildMessagesPage(Page& page, Chat& chat, Players& players);
void buildNewMessPage(Page& page, Chat& chat);
