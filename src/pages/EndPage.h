/*
 * Declares the function that fills a page after a game has ended.
 */
#pragma once

#include "pages/Page.h"

class Account;
class Coins;
class Session;

void buildEndPage(Page& page, const Session& session, Account& account, Coins& coins);
