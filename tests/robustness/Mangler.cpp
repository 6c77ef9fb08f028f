/*
 * Makes broken variants of protocol records. A record is cut into values and separators, one to
 * three random kinds of damage are applied to that list, and the pieces are joined again. Much of
 * the structure survives this, so the result gets further into a parser than random text would.
 */
#include "robustness/Mangler.h"

#include <QRegularExpression>

namespace {

/// Values and separators, in turn.
QStringList tokensOf(const QString& record)
{
    // The pieces cover the whole text, so joining them undamaged gives the record back. The pair
    // [] comes first to stay one piece: a!2[]b becomes a, !, 2, [] and b.
    static const QRegularExpression token(R"(\[\]|[#!/*,$-]|[^#!/*,$\[-]+|\[)");
    QStringList tokens;
    for (const QRegularExpressionMatch& match : token.globalMatch(record))
        tokens << match.captured();
    return tokens;
}

void damage(QStringList& tokens, Random& random)
{
    const int at = random.below(int(tokens.size()));
    switch (random.below(6)) {
    case 0:
        tokens[at].clear();
        break;
    case 1:
        tokens.resize(at + 1);
        break;
    case 2:
        tokens.swapItemsAt(at, random.below(int(tokens.size())));
        break;
    case 3:
        // Repeats a run of up to eight pieces; the cut at 200 characters limits the result to
        // 8000.
        tokens[at] = tokens.mid(at, 1 + random.below(8)).join("").left(200).repeated(40);
        break;
    // Two of the six draws end here, which makes replacement twice as likely as any other damage.
    default:
        tokens[at] = awkwardText(random);
    }
}

} // namespace

QString awkwardText(Random& random)
{
    const QString texts[] = {
        "",
        "0",
        "1",
        "2",
        "7",
        "-1",
        "0.5",
        "1000",
        "2147483647",
        "-2147483648",
        "1e308",
        "-1e308",
        "1e-320",
        "nan",
        "inf",
        "anna",
        "Bot_Ada",
        "K <3.5",
        "<img src='/etc/hostname'>",
        "&amp;",
        "'; DROP TABLE messages; --",
        "../../..",
        "%1%2",
        "%zz",
        "[img]",
        "[img]12[img]",
        "مرحبا 🙂",
        "\n\n",
        "#",
        "!!",
        "/",
        "*",
        "[]",
        "*-*-*",
        QString(300, u'ш'),
    };
    return anyOf(texts, random);
}

QString mangled(const QString& record, Random& random)
{
    // The extra empty piece lets an empty record be damaged too, and gives awkward text a place at
    // the end. No kind of damage empties the list, so the next one can still pick a position.
    QStringList tokens = tokensOf(record) << QString();
    for (int count = 1 + random.below(3); count > 0; --count)
        damage(tokens, random);
    return tokens.join("");
}
