/*
 * Declares the function that routes social login replies.
 */
#pragma once

class Account;
class ReplyDispatcher;
class SocialLogin;

void addSocialLoginReplies(ReplyDispatcher& dispatcher, SocialLogin& social, Account& account);
