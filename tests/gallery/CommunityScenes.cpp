/*
 * Builds a table of named screens about other players: chat, cards, ratings, friends, invitations
 * and the question base. Each entry takes a Phone to its state by opening a page with ready-made
 * data, pushing host frames or calling a feature. The helpers above the table hold the longer
 * data, with long names and texts in both languages to strain the layout, and are shared by scenes
 * that differ in one detail.
 */
#include "gallery/Scene.h"

namespace {

QString university(const Phone& phone)
{
    return inLanguage(phone, "Northern State Medical University",
                      "Северный медицинский университет");
}

QString question(const Phone& phone)
{
    return inLanguage(phone,
                      "Which nerve is most at risk in a fracture of the shaft of the humerus?",
                      "Какой нерв чаще всего повреждается при переломе диафиза плечевой кости?");
}

void showChat(Phone& phone)
{
    // The chat is opened and settled before any message arrives, and the frames below name the
    // same partner, so they land in the open conversation.
    phone.features().chat.writeToUser("Константин_Иванович");
    phone.settle();
    phone.host().push("ok#10#Константин_Иванович#" + question(phone));
    phone.host().push("ok#11#Константин_Иванович#Radialis");
    // Sixty letters without a space show how a bubble treats a word with no place to break.
    phone.host().push("ok#10#Константин_Иванович#" + QString(60, 'w'));
    phone.host().push("error#19#Константин_Иванович#:)");
}

void showCard(Phone& phone)
{
    // Exclamation marks part the fields of the card, while slashes, stars and commas divide the
    // lists inside a field. The shares at the end add up to 1: 0.6, 0.3 and 0.1.
    phone.host().push("ok#43#Maximiliana_W!Maximiliana!Wolkenstein!" + university(phone)
                      + "!Tver!9!1!128450!!1312!207!1/30/a*9//c*10/x10/d!Maximiliana_W///!"
                      + inLanguage(phone, "Internal medicine,0.6/Surgery,0.3/Anatomy,0.1",
                                   "Внутренние болезни,0.6/Хирургия,0.3/Анатомия,0.1"));
}

// One set of rows serves every rating: kind picks the page and header holds what comes before the
// first star. The header differs by kind, as the rating of one university also carries its name:
// 2!1! and then the name.
void showRating(Phone& phone, int kind, const QString& header)
{
    phone.open(
        Ratings::pageOf(Ratings::Kind(kind)),
        header + "*Maximiliana_Wolk/9/" + university(phone)
            + "/Petropavlovsk-Kamchatsky/128450/Maximiliana/Wolkenstein/2/1[]30[]a()9[][]c/1/1"
              "!anna/7//Tver/3000///1///1204!boris/2///2990/Boris/Lee/0///1205");
}

void showQuestion(Phone& phone, const QString& author)
{
    // The author is a parameter because it matters to the scenes: the editing scene passes anna,
    // and the vote scene passes someone else.
    phone.open(PageId::QstBaseQstPage, author + "*12*1*" + question(phone)
                                           + "*N. radialis*N. ulnaris*N. medianus*N. axillaris*1*");
    // Repeats number 12 from the page data above, so the two must be changed together.
    phone.host().push("ok#85#12#");
    phone.host().push("ok#83#vera!" + question(phone) + "*boris!+1");
}

const Scenes scenes{
    {"07 events",
     [](Phone& phone) {
         phone.open(PageId::EventsPage, "//" + question(phone)
                                            + "/5/1772000000/11!//boris/4/1772000000/!//"
                                            + university(phone) + "/2/1772000000/!//vera/3/0/");
     }},
    {"08 conversations",
     [](Phone& phone) { phone.open(PageId::MessagesPage, "Константин_Иванович/1/12#vera/0/0"); }},
    {"08 conversations, deleting",
     [](Phone& phone) { phone.features().chat.dellMessUser("Константин_Иванович"); }},
    {"09 new conversation", [](Phone& phone) { phone.open(PageId::NewMessPage); }},
    {"10 chat", showChat},
    {"10 chat, locked",
     [](Phone& phone) {
         // Without points the chat is shown locked; they have to be gone before the conversation
         // opens.
         phone.features().profile.points = 0;
         phone.features().chat.writeToUser("vera");
     }},
    {"14 invitations", [](Phone& phone) { phone.open(PageId::InvitesPage, "boris/vera"); }},
    {"15 player card", showCard},
    {"15 player search",
     [](Phone& phone) {
         phone.open(PageId::SearchPlayerPage);
         // The result is a host reply, so the search page has to be open before it comes.
         phone.host().push("ok#8#Maximiliana_W!9!" + university(phone) + "!Tver!128450!M!W!1!9//c");
     }},
    {"15 player search, crown holder",
     [](Phone& phone) {
         // The player found must be in this list to be shown as a crown holder; boris is its
         // second name.
         phone.features().profile.rankStat = {"vera", "boris"};
         phone.open(PageId::SearchPlayerPage);
         phone.host().push("ok#8#boris!3!" + university(phone) + "!Tver!9400!Boris!Lee!0!9//c");
     }},
    {"16 rating", [](Phone& phone) { showRating(phone, Ratings::Overall, "1!1"); }},
    {"17 universities",
     [](Phone& phone) {
         phone.open(PageId::Rank2Page, "9!5*" + university(phone) + "/120/1!MSU/7/2");
     }},
    {"17 university card",
     [](Phone& phone) {
         phone.host().push("ok#76#1#120#845000##3#" + university(phone) + "#Tver##9000#4100");
     }},
    {"19 player of the month", [](Phone& phone) { showRating(phone, Ratings::OfTheMonth, "1!1"); }},
    {"18 no university",
     [](Phone& phone) {
         // Cleared before the page opens, so that the rating of the player's own university has no
         // university to show.
         phone.features().profile.univer.clear();
         showRating(phone, Ratings::OwnUniversity, "1!1");
     }},
    {"20 one university",
     [](Phone& phone) { showRating(phone, Ratings::OneUniversity, "2!1!" + university(phone)); }},
    {"31 friends",
     [](Phone& phone) { phone.open(PageId::FriendsPage, "Константин_Иванович!vera"); }},
    {"36 black list", [](Phone& phone) { phone.open(PageId::BlackListPage); }},
    {"36 black list, adding",
     [](Phone& phone) { phone.features().blackList.addToBlackListWin("boris"); }},
    {"48 question base",
     [](Phone& phone) { phone.open(PageId::QstBasePage, "1/Anatomy*6/Внутренние болезни"); }},
    {"49 questions",
     [](Phone& phone) {
         // Opening the page directly skips the choice of a theme in the question base, which
         // leaves the name to be set by hand.
         phone.features().questionBase.uqThmNm = "Anatomy";
         phone.open(PageId::QstBaseThmPage, "vera!1!" + question(phone) + "*vera!2!K?");
     }},
    {"50 question", [](Phone& phone) { showQuestion(phone, "anna"); }},
    {"50 vote",
     [](Phone& phone) {
         showQuestion(phone, "Константин_Иванович");
         // Tapped by object name, and only after showQuestion has opened the page that holds the
         // button.
         phone.tapNamed("uq_rank_up");
     }},
    {"51 new question",
     [](Phone& phone) {
         // This page too is reached without choosing a theme, so the name is set first.
         phone.features().questionBase.uqThmNm = "Anatomy";
         phone.open(PageId::QstBaseAddPage);
     }},
    {"52 editing",
     [](Phone& phone) {
         // Editing starts from the open question, whose texts are the ones being edited.
         showQuestion(phone, "anna");
         phone.tap(phone.ln("Edit"));
     }},
    {"53 players online",
     [](Phone& phone) { phone.open(PageId::PlOnlListPage, "250!120*boris!Константин_Иванович"); }},
};

} // namespace
