/*
 * Makes the data for pages with much on them and opens them on a phone; a benchmark takes a page
 * from one of the static functions and calls open on it.
 */
#include "HeavyPages.h"

#include "kit/GameSamples.h"

void HeavyPage::open(Phone& phone) const
{
    constexpr int themeOfOverHundredTests = 6;
    // Set whichever page is opened; the one from tests() brings no data of its own and relies on
    // this theme.
    phone.features().accreditation.acrThm = Theme{themeOfOverHundredTests, "Internal medicine"};
    phone.shell().pageSwitch.openWith(id, data);
}

HeavyPage HeavyPage::tests()
{
    return {"100 tests", PageId::AcrTestsAllThmLimPage};
}

HeavyPage HeavyPage::rating()
{
    QStringList players;
    for (int place = 1; place <= 15; ++place)
        players << QString("Player_%1/%1/Northern State Medical University/Tver/12845%1/Maria/"
                           "Wolkenstein/2/1[]30[]a()9[][]c/1/%1")
                       .arg(place);
    return {"15 rating cards", PageId::Rank1Page, "1!1*" + players.join('!')};
}

HeavyPage HeavyPage::chat()
{
    ChatMessageList list;
    for (int number = 0; number < 30; ++number)
        list.messages.push_back(
            {"21:05 09/03", number % 2 ? "anna" : "boris",
             QString("Which nerve is most at risk in a fracture of the shaft of the humerus? I "
                     "missed question %1.")
                 .arg(number)});
    return {"30 bubbles", PageId::WriteToUserPage, list.toText()};
}

HeavyPage HeavyPage::bracket()
{
    return {"a bracket of 64", PageId::TournPage, sampleBracket(64), 50};
}
