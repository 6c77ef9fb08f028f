#pragma once

#include "pages/Page.h"

class Coins;
class GameSearch;
class Tournaments;
struct Profile;

void buildTournsPage(Page& page, const Profile& profile, Tournaments& tournaments,
                     GameSearch& search, Coins& coins);

// These refresh the page in place, and do nothing on another.
void showCoinsOnAccount(Shell& shell, const QString& gold);
void showWaitingCount(Shell& shell, const QString& labelName, const Markup& count);

/// An hour of UTC on a clock that is so many seconds ahead of it, as "9:00" or "17:30".
QString localBeginTime(int hourUtc, int offsetSeconds);
