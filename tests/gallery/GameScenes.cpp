/*
 * Enters the pictures of the game, tournament and end pages into the gallery. A scene opens its
 * page directly with a raw argument string, and some then push frames as the host would, tap,
 * scroll or let time pass. The strings are joined from shared pieces, so the separator at the end
 * of a piece matters to whatever is appended to it. The scene functions do not run here but later,
 * on a phone that is already signed in, once for each language and size.
 */
#include "gallery/Scene.h"
#include "kit/GameSamples.h"

namespace {

// After the first number come two players of four parts each, split by "[]". The closing "!" lets
// a scene append further players or the remaining fields directly.
const QString pair = "12!Константин_Ив[]9[]Северный[]Тверь!anna[]7[]North University[]Tver!";

// The field after the question is empty, where longQuestion names a picture. The text ends in "!"
// so that the caller can add the last fields, as in shortQuestion(phone) + "2!0". Both languages
// keep the answers in the same order, so one frame from the host suits either.
QString shortQuestion(const Phone& phone)
{
    return inLanguage(phone, "12!Which artery is the largest?!!Aorta!Carotid!Femoral!K <3.5!",
                      "12!Какая артерия самая крупная?!!Аорта!Сонная!Бедренная!K <3,5!");
}

QString longQuestion(const Phone& phone)
{
    return inLanguage(phone,
                      "12!A man of 58 has had crushing chest pain for an hour. What does his ECG "
                      "show?!5.jpg!Acute myocardial infarction with elevation of the ST segment!"
                      "Pericarditis!Atrial fibrillation!A normal tracing!",
                      "12!У мужчины 58 лет в течение часа давящая боль в груди. Что на ЭКГ?!5.jpg!"
                      "Острый инфаркт миокарда с подъёмом сегмента ST!Перикардит!"
                      "Фибрилляция предсердий!Норма!");
}

void showTournaments(Phone& phone)
{
    phone.features().profile.gold = "12480";
    phone.open(PageId::TournsPage,
               "9/o/5/8/////1/0/0/0/3//1/3!1/"
                   + inLanguage(phone, "Spring anatomy cup", "Весенний кубок по анатомии")
                   + "/10/16/////1/100/500/0/5//0/0/18!2/Masters/15/8/////1/0/0/1/8");
}

void showLiveQuestion(Phone& phone)
{
    phone.open(PageId::OTournQstPage, longQuestion(phone) + "3/7");
    // Seats 1 to 7 each get a frame. The first arg() fills both places marked %1, so seat 4 gives
    // "ok#47#Participant4#4#1".
    for (int seat = 1; seat < 8; ++seat)
        phone.host().push(QString("ok#47#Participant%1#%1#%2").arg(seat).arg(seat % 3));
}

const Scenes scenes{
    {"21 board",
     [](Phone& phone) {
         // The groups split by "*" match the number of players: two here, four in the next scene.
         phone.open(PageId::GamePage,
                    pair + "!!!!2!2!!!1/2/1[]1/1/1[]0/0/0*2/1/1[]1/0/0[]0/0/0!86000!0!0!0,0");
     }},
    {"21 board, four players, over",
     [](Phone& phone) {
         // Two more players follow the pair before the other fields begin. Bot_Ada leaves its last
         // two parts empty but keeps their separators.
         phone.open(PageId::GamePage,
                    pair
                        + "Bot_Ada[]16[][]!vera[]1[]A[]B!!!0!1!!!"
                          "1/1/1/1/2*2/1/1/2/2*2/2/2/1/1*1/2/1/2/1!0!1!1773079500!"
                          "50,1,1,1");
     }},
    {"22 themes",
     [](Phone& phone) {
         phone.open(PageId::ThemesPage, inLanguage(phone, "12!1/Anatomy!6/Internal medicine!0",
                                                   "12!1/Анатомия!6/Внутренние болезни!0"));
     }},
    {"23 question",
     [](Phone& phone) { phone.open(PageId::GameQstPage, longQuestion(phone) + "1!0"); }},
    {"23 question, wrong",
     [](Phone& phone) {
         phone.open(PageId::GameQstPage, shortQuestion(phone) + "2!0");
         // Pushed once the question is open, so that there is a page to receive it.
         phone.host().push("ok#33#12#2#1");
         phone.advance(2s);
     }},
    {"23 question, report window",
     [](Phone& phone) {
         phone.open(PageId::GameQstPage, shortQuestion(phone) + "2!0");
         phone.features().reports.openQstReportWin();
     }},
    {"23 question, exit warning",
     [](Phone& phone) {
         phone.open(PageId::GameQstPage, shortQuestion(phone) + "2!0");
         phone.pressBack();
     }},
    {"24 tournaments", showTournaments},
    {"24 tournaments, big ones",
     [](Phone& phone) {
         showTournaments(phone);
         phone.shell().scroller.setOffset({0, 480});
     }},
    {"25 bracket of 64", [](Phone& phone) { phone.open(PageId::TournPage, sampleBracket(64)); }},
    {"25 bracket of 8", [](Phone& phone) { phone.open(PageId::TournPage, sampleBracket(8)); }},
    {"25 bracket, winner",
     [](Phone& phone) {
         phone.open(PageId::TournPage, sampleBracket(2));
         phone.tap("+");
         phone.tap("+");
         phone.shell().scroller.setOffset({1000, 0});
     }},
    {"26 end, eight players",
     [](Phone& phone) {
         // Three lists run in parallel with eight entries each, the names last; a change in the
         // number of players has to touch all three.
         phone.open(PageId::EndPage, "0/9/30/1////2,41-35-62-50-38-44-70-29/-1/4,5,3,6,2,4,1,5/"
                                     "Bot_Ada,boris,anna,vera,oleg,Bot_Ivy,Bot_Max,Bot_Leo");
     }},
    {"26 end, won",
     [](Phone& phone) {
         phone.open(PageId::EndPage, "1/1/120.7/5/9/"
                                         + inLanguage(phone, "First win", "Первая победа")
                                         + "//1,74-52/12/7,7/Константин_Ив,anna");
         // The gallery only settles the phone after a scene, so a longer wait belongs to the scene
         // itself.
         phone.advance(8s);
     }},
    {"27 live question", showLiveQuestion},
    {"27 live question, exit warning",
     [](Phone& phone) {
         showLiveQuestion(phone);
         phone.pressBack();
     }},
    {"27 live question, answered",
     [](Phone& phone) {
         showLiveQuestion(phone);
         phone.host().push("ok#48#1#1");
         phone.advance(1s);
     }},
};

} // namespace
