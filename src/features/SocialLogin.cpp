#include "features/SocialLogin.h"

void SocialLogin::socRegVk()
{
    shell.notices.showNotice("CantAuthViaSoc");
}

void SocialLogin::socRegFb()
{
    shell.notices.showNotice("CantAuthViaSoc");
}

void SocialLogin::socRegInst()
{
    shell.notices.showNotice("CantAuthViaSoc");
}

void SocialLogin::socRegGl()
{
    shell.notices.showNotice("CantAuthViaSoc");
}

void SocialLogin::socRegOc()
{
    shell.notices.showNotice("CantAuthViaSoc");
}
