/*
 * Builds the pages for settings, avatars, backgrounds and statistics. The avatar, background and
 * statistics pages parse their lists from the page's data, while the settings page reads the
 * profile and the suggestions held by the account. Rows for avatars and backgrounds share one
 * pattern: the choose button is hidden on the current item, and a price appears on one that has
 * not been bought.
 */
#include "pages/AccountPages.h"

#include "features/Account.h"
#include "features/Hints.h"
#include "pages/Page.h"

namespace {

// Groups below this number are the student categories, each behind a toggle. The doctors come
// last, under a heading alone.
constexpr int doctorsGroup = 4;

/// Each one and a half paddings below the one before, as are the check boxes that follow.
void addProfileInputs(Page& page, const Profile& profile, const SocDataRecord& social)
{
    const auto add = [&](const QString& name, const char* placeholder, int maxChars,
                         const QString& own, const QString& suggested) {
        // The player's own entry wins, and the suggestion from the social data fills in where it
        // is empty.
        page.input(name, {.placeholder = placeholder, .maxChars = maxChars})
            .setText(own.isEmpty() ? suggested : own);
        page.space(0.5);
    };
    add("name", "Name", 15, profile.nm, social.firstName);
    add("name2", "LastName", 20, profile.nm2, social.lastName);
    add("hint", "University", 50, profile.univer, social.university);
    add("town", "Town", 20, profile.town, social.town);
}

// The picture stands at the left, with the name, button and price beside it. A section 480 wide
// with a padding of 20 gives a picture of 0.3 x (480 - 80) = 120.
void addAvatarRow(Column& section, const Avatar& avatar, const Profile& profile, Account& account)
{
    const qreal PADDING = section.PADDING;
    ImageLoader& picture =
        section.addPicture(avatarPath(avatar.id), 0.3 * (section.width - 4 * PADDING));
    picture.setPos(2 * PADDING, section.y);

    Column details = section.inner(picture.right());
    details.gap = PADDING / 2;
    details.place(section.node.add<Label>(section.layout.bigFont, avatar.name, Box::letters(13)));
    Button& choose = details.addButton(
        "Choose", [&account, id = avatar.id] { account.chooseAva(id); }, {.font = Font::Normal});
    choose.setVisible(avatar.id != profile.ava);
    details.place(choose);
    if (avatar.price > 0 && !account.buyAvaData.contains(avatar.id))
        placeAfter(details.addWithIcon("-" + Markup(avatar.price), "CoinImg"), choose, PADDING);
    // The picture, not the details column, decides where the next row begins.
    section.continueBelow(picture.bottom());
}

// Covers the band with tiles 600 wide: an app width of 1000 takes two, at 0 and 600, and the
// band's clip cuts off the rest. A missing picture is logged and ends the preview, which leaves
// the band's white ground.
void addPreview(Page& page, Node& band, int id)
{
    constexpr qreal tileWidth = 600;
    const QString name = "Bg" + QString::number(id);
    for (int tile = 0; tile * tileWidth < page.layout.appW; ++tile) {
        const qreal height = std::max(embeddedPictureSize(name).height(), band.height());
        auto picture = createInstance(name, {tileWidth, height});
        if (!picture)
            return page.shell.logs.traceE("bg not found, no picture named " + name);
        band.adopt(std::move(picture)).setX(tile * tileWidth);
    }
}

void addBackgroundRow(Page& page, Account& account, const Background& background)
{
    const int id = background.id;
    // Added before the button, so that the band and its tiles lie beneath it.
    Node& band = page.addHolder();
    Button& choose = page.addButton(QString("Выбрать"), [&account, id] { account.chooseBg(id); },
                                    {.font = Font::Normal});
    // The band is three button heights tall, which is why the button is made before it can be
    // placed: a height of 40 gives 120.
    const QRectF area(0, 0, page.width, 3 * std::round(choose.height()));
    band.setY(page.y);
    band.setClip(area);
    band.fillRect(area, WHITE);
    page.y = band.bottom();

    // The negative distance pulls the button back inside the band, one padding from its right
    // edge.
    placeAfter(choose, band, -choose.width() - page.PADDING);
    choose.setVisible(id != page.shell.settings.curBg);
    // Number 0 is the plain white background, with neither a picture nor a price.
    if (id == 0)
        return;
    addPreview(page, band, id);
    if (!account.buyBgData.contains(id)) {
        Node& price = page.addWithIcon(Markup(background.price), "CoinImg");
        const qreal rim = page.PADDING / 3;
        // The pill reaches two rims out at the left and one at the right. A price 60 wide with a
        // rim of 6 gives a pill from -12 to 66.
        const QRectF pill(-2 * rim, -rim, price.width() + 3 * rim, price.height() + 2 * rim);
        placeBefore(price, choose, page.PADDING);
        price.fillRoundRect(pill, pill.height() / 2, COLOR3);
    }
}

} // namespace

void buildSettingsPage(Page& page, const Profile& profile, Account& account, Hints& hints)
{
    page.setTitle("Settings");
    // The exchange empties the account's social data, so its suggestions are offered once and do
    // not come back when the page is built again.
    addProfileInputs(page, profile, std::exchange(account.socData, {}));
    hints.startHint(profile.univer);
    page.checkBox("notice", "Notices", profile.allowPush);
    page.space(0.5);
    page.checkBox("sound", "Sound", page.shell.settings.sound);
    page.button("Spec", [&account] { account.goAvaSave(); });
    page.button("Save", [&account] { account.saveSettings(); });
    page.row({&page.addLabel(page.ln("Profile") + ":"),
              &page.addButton("Exit", [&account] { account.logOut(); },
                              {.font = Font::Small, .style = BT_STYLE_ALERT})},
             Align::Center, page.PADDING);
}

void buildAvaPage(Page& page, const Profile& profile, Account& account)
{
    page.setTitle("Spec");
    const AvatarList list = AvatarList::parse(page.data);
    // Goes through the whole list for each group, so the avatars keep their order from the data
    // within a group. An avatar whose group is outside 1 to 4 gets no row.
    const auto addGroup = [&](int group) {
        page.section(group, group == doctorsGroup, [&](Column& section) {
            for (const Avatar& avatar : list.avatars)
                if (avatar.group == group)
                    addAvatarRow(section, avatar, profile, account);
        });
    };
    page.heading("Student");
    for (int group = 1; group < doctorsGroup; ++group) {
        page.toggle(page.ln("Cat" + QString::number(group)), group);
        addGroup(group);
    }
    page.heading("Doctor");
    addGroup(doctorsGroup);
}

void buildBgsPage(Page& page, Account& account)
{
    page.setTitle(QString("Выбор фона"));
    // The first band begins at the very top of the content, and each row then moves `y` to its own
    // bottom, so the bands touch.
    page.y = 0;
    addBackgroundRow(page, account, {});
    for (const Background& background : BgList::parse(page.data).backgrounds)
        addBackgroundRow(page, account, background);
}

void buildStatPage(Page& page)
{
    page.setTitle("Stat");
    page.margin = 2 * page.PADDING;
    page.paragraph("StatTxt");
    if (page.data.isEmpty())
        page.empty();
    page.gap = page.PADDING / 2;
    for (const auto& [name, share] : StatList::parse(page.data).professions) {
        // The percentage is cut, not rounded: a share of 0.457 shows as 45%.
        const int percent = int(share * 100 + 1e-9); // 0.29 x 100 falls just short of 29.
        page.place(page.addProgress(Markup(name) + " (" + percent + "%)", share, COLOR4,
                                    page.innerWidth()));
    }
}
