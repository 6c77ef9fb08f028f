/*
 * Builds a finished bracket as text in which the lower number wins each match by 7 to 4.
 */
#include "kit/GameSamples.h"

#include <QStringList>

QString sampleBracket(int players)
{
    const auto player = [](int number, int score) {
        return QString("player_%1/%2/North University/Tver/%3")
            .arg(number)
            .arg(number % 16 + 1)
            .arg(score);
    };
    QStringList rounds;
    // With 4 players, stride 1 pairs 0-1 and 2-3, then stride 2 pairs 0-2.
    for (int stride = 1; stride < players; stride *= 2) {
        QStringList matches;
        for (int first = 0; first < players; first += 2 * stride)
            matches << player(first, 7) + "!" + player(first + stride, 4);
        rounds << matches.join('*');
    }
    rounds << player(0, 0);
    return "1$Spring anatomy cup$2$" + rounds.join("[]") + "$11$";
}
