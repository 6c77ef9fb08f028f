/*
 * Declares builders that each take the page to fill and, by reference, the features behind it, so
 * forward declarations are enough; what comes as const can only be read.
 */
#pragma once

class Account;
class Hints;
class Page;
class Session;
class SocialLogin;
struct Profile;

void buildLoginPage(Page& page, Session& session, Account& account, SocialLogin& social);
void buildPassRecPage(Page& page, Account& account);
void buildRegPage(Page& page, Account& account);
void buildRegSocPage(Page& page, const Account& account, SocialLogin& social);
void buildSettingsPage(Page& page, const Profile& profile, Account& account, Hints& hints);
void buildAvaPage(Page& page, const Profile& profile, Account& account);
void buildBgsPage(Page& page, Account& account);
void buildStatPage(Page& page);
