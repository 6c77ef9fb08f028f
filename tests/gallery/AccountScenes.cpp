/*
 * Builds a table of named screens around the player's own account and the app's shell. Each entry
 * pairs a name with a function that takes a Phone and brings it to the state to be shown, by
 * setting features, opening pages with ready-made data or pushing host frames. Longer set-ups are
 * functions of their own, so that several scenes can share them.
 */
#include "gallery/Scene.h"

namespace {

void signOut(Phone& phone)
{
    phone.features().account.logOut();
    phone.settle();
}

void showVeteran(Phone& phone)
{
    const QString university =
        inLanguage(phone, "Northern State Medical University", "Северный медицинский университет");
    const QString profession = inLanguage(phone, "Internal medicine", "Внутренние болезни");
    // Signs in as a player with a long name, a long university and large numbers, which puts the
    // layout under strain. The reply is settled before the next frame, which names the same
    // player.
    phone.host().push("ok#3#Maximiliana_W#key#9#" + university + "#128450#1204#37#M#W#T#1#1##"
                      + profession + "/0.62#Maximiliana_W,,,#");
    phone.settle();
    // Entries in a list are parted by exclamation marks and their fields by slashes. Empty fields
    // hold their places, so dropping a slash would shift all that follow.
    phone.host().push(
        "ok#19#12#M#W#" + university
        + "#T#9#128450#1#1#4/Maximiliana_W/boris///0.4/0/86000/2/0"
          "!5/Maximiliana_W/Константин_Ив/vera/oleg/0.7/1/125/1/0##"
          "3/Maximiliana_W/Bot_Ada///1/2/0/1/1!2/Maximiliana_W/vera///1/0/0/1/2"
          "#12480#1312#207#1/30/a*2/27/b*9//c*10/x10/d*11/3/e*12//f#Maximiliana_W,,,");
    phone.advance(3s);
}

void showAvatars(Phone& phone)
{
    // Both lists carry the same numbers and differ only in names, so the two languages show the
    // same choice.
    phone.open(PageId::AvaPage,
               inLanguage(phone,
                          "1/First-year student/0//1!2/Student/0//1!7/Internist/0//4"
                          "!10/Obstetrician-gynaecologist/50//4!11/Cardiologist/120//4",
                          "1/Первокурсница/0//1!2/Студент/0//1!7/Терапевт/0//4"
                          "!10/Акушер-гинеколог/50//4!11/Кардиолог/120//4"));
    phone.tap(phone.ln("Cat1"));
}

const Scenes scenes{
    {"01 main, new player",
     [](Phone& phone) {
         // Set before the page opens, so that the page is built with it.
         phone.features().profile.ava = "0";
         phone.open(PageId::MainPage);
     }},
    {"01 main, offline", [](Phone& phone) { phone.features().connection.goOfflineMode(); }},
    {"01 main, signed out", signOut},
    {"01 main, veteran", showVeteran},
    {"02 sign in",
     [](Phone& phone) {
         // Signing out comes first, so that the page is shown as a signed-out player meets it.
         signOut(phone);
         phone.open(PageId::LoginPage);
         phone.type("pass", "secret");
     }},
    {"03 recovery", [](Phone& phone) { phone.open(PageId::PassRecPage); }},
    {"04 registration", [](Phone& phone) { phone.open(PageId::RegPage); }},
    {"05 settings", [](Phone& phone) { phone.open(PageId::SettingsPage); }},
    {"05 settings, suggestions",
     [](Phone& phone) {
         phone.open(PageId::SettingsPage);
         // The suggestions arrive after the page is open, as a reply would; the second is long, to
         // show how a wide entry fits.
         phone.host().push("ok#17##North University!Северный государственный медицинский институт");
     }},
    {"06 avatars", showAvatars},
    {"28 play",
     [](Phone& phone) {
         phone.open(PageId::PlayPage);
         phone.host().push("ok#92");
     }},
    {"29 backgrounds", [](Phone& phone) { phone.open(PageId::BgsPage, "1/10!2/25!3/50!4/150"); }},
    {"32 statistics",
     [](Phone& phone) {
         // The shares add up to 1 in both languages: 0.29 and 0.71.
         phone.open(PageId::StatPage, inLanguage(phone, "Surgery,0.29/Internal medicine,0.71",
                                                 "Хирургия,0.29/Внутренние болезни,0.71"));
     }},
    {"shell: coins offer", [](Phone& phone) { phone.host().push("error#36"); }},
    {"shell: developer log",
     [](Phone& phone) {
         // Developer mode goes on before the veteran's frames are pushed, so that the log has
         // something to show when it is opened last.
         phone.shell().devLogs.setDevMode(true);
         showVeteran(phone);
         phone.shell().devLogs.openDevS();
     }},
    {"shell: help", [](Phone& phone) { phone.tap(phone.shell().statusBar.helpBt); }},
    {"shell: menu", [](Phone& phone) { phone.pressBack(); }},
    {"shell: no response",
     [](Phone& phone) {
         // No reply is pushed to this request, so after six seconds the connection icon stands for
         // a missing answer, and the tap opens what it has to say.
         phone.features().account.goStat();
         phone.advance(6s);
         phone.tap(phone.shell().connectionIcons.ieE);
     }},
    {"shell: reconnecting", [](Phone& phone) { phone.host().push("error#13"); }},
    {"shell: start-up failed",
     [](Phone& phone) {
         phone.launch();
         // Replaces the text that the start-up test expects. It can follow launch because no time
         // passes between the two lines.
         phone.site().pages["/app_html/inet_test.txt"] = "captive portal";
     }},
};

} // namespace
