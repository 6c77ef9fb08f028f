#include "features/Coins.h"

void Coins::goRewVideo()
{
    shell.sideMenu.hideMenu();
    link.sendCommand(command::playRewVideo(session));
}

void Coins::getDailyBonus()
{
    link.sendCommand(command::getDailyReward(session));
}
