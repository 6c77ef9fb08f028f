/*
 * Offers the language flags and the social networks' icons to the sign-in views. Flags are
 * returned unplaced for the caller's own row, while the icons are placed here.
 */
#include "pages/SignInViews.h"

#include "features/Account.h"
#include "features/SocialLogin.h"

namespace {

struct Network {
    const char* icon;
    void (SocialLogin::*signIn)();
    bool isRussianOnly = false;
};

constexpr Network networks[] = {
    {"VkIcon", &SocialLogin::socRegVk},       {"FbIcon", &SocialLogin::socRegFb},
    {"InstIcon", &SocialLogin::socRegInst},   {"GlIcon", &SocialLogin::socRegGl},
    {"OcIcon", &SocialLogin::socRegOc, true},
};

} // namespace

std::pair<Node&, Node&> addLanguageFlags(Surface& surface, Account& account, qreal side)
{
    const auto addFlag = [&](const QString& picture, const QString& code, qreal alpha) -> Node& {
        const bool isCurrent = surface.ui.language.appLang() == code;
        Picture& flag = surface.addIcon(picture, side);
        // The current language's flag is dimmed to 0.3 and gets no click, so only a real change
        // can be asked for.
        flag.setAlpha(isCurrent ? 0.3 : alpha);
        if (!isCurrent)
            flag.onClick([&account, code] { account.setLangVal(code); });
        return flag;
    };
    return {addFlag("LangRu", "ru", 0.7), addFlag("LangEn", "en", 0.8)};
}

void addSocialIcons(Column& column, SocialLogin& social, qreal side)
{
    std::vector<Node*> icons;
    // The table outlives every icon, so a handler may keep a reference to its row. Networks marked
    // isRussianOnly are left out under any other language.
    for (const Network& network : networks)
        if (!network.isRussianOnly || column.ui.language.isRussian())
            icons.push_back(&column.addIcon(network.icon, side,
                                            [&social, &network] { (social.*network.signIn)(); }));
    column.row(icons, Align::Center, column.PADDING);
}
