#pragma once

#include "shell/Column.h"

class Account;
class SocialLogin;

// What the main page and the sign-in page both offer to a player who is signed out.

/// The flags of Russian and English, not yet placed; the other language's switches to it.
std::pair<Node&, Node&> addLanguageFlags(Surface& surface, Account& account, qreal side);
/// A centred row of the networks' icons.
void addSocialIcons(Column& column, SocialLogin& social, qreal side);
