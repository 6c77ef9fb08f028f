/*
 * Compares the text helpers with the exact strings expected of them, including empty, negative and
 * unreadable input.
 */
#include "shell/Formatting.h"

TEST(Formatting, TextsComeOutAsThePagesShowThem)
{
    // 3725 seconds are 1 h 2 min 5 s, and the seconds are dropped. The emoji takes two UTF-16
    // units, so a cut at 3 would split it; it goes as a whole.
    const std::pair<QString, QString> cases[] = {
        {dForm(QString()), "00"},
        {dForm(123), "123"},
        {showWith0(""), "0"},
        {showWith0("5"), "05"},
        {formatTimeLeft(3725), "01:02"},
        {formatTimeLeft(-5), "00:00"},
        {formatTimeLeft(360'000), "100:00"},
        {formatDate(QString("2026-03-09 18:05:00")), "18:05 09/03"},
        {formatDate(QString("Invalid Date")), "Invalid Date"},
        {splitDateToArr("1/2/3 4:5:6").join(','), "1,2,3,4,5"},
        {cleanSQL("it's"), "it_s"},
        {cut("abc", 3), "abc"},
        {cut("ab😀", 3), "ab.."},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}
