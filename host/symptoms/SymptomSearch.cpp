/*
 * Answers symptom and disease searches by the overlap of linked entries. suggest completes a name
 * from what is typed so far; search turns each term into its best matching entry, scores table
 * entries against that set and sends at most ten. The kind decides which table the terms are
 * matched in and which is listed: symptoms to diseases, symptoms to symptoms, or diseases to
 * diseases. diseasesLike passes the symptoms of the named diseases on to diseasesWith, so both
 * share one formula.
 */
#include "host/symptoms/SymptomSearch.h"

#include <QUrl>

namespace host {
namespace {

enum SearchKind { bySymptoms = 1, symptomLookup, differential };

constexpr int mostSuggestions = 5;
constexpr int mostTerms = 25;
constexpr int mostResults = 10;

QString searchForm(const QString& text)
{
    // Replacing after the case folding covers the capital Ё too, so both spellings of a word
    // match.
    return text.simplified().toCaseFolded().replace(u'ё', u'е');
}

/// The entries whose names hold the text: the very name first, then those that begin with it.
QList<int> matching(const Diseases::Table& entries, const QString& text)
{
    const QString wanted = searchForm(text);
    // Keys sort by position, then by name length: for "боль", the name "Боль" gets (0, 4), "Боль в
    // груди" (0, 12) and "Головная боль" (9, 13). Equal keys stay in id order, since a multimap
    // keeps their insertion order and the table runs by id.
    std::multimap<std::pair<qsizetype, qsizetype>, int> found;
    for (const auto& [id, entry] : entries.asKeyValueRange()) {
        if (const qsizetype at = searchForm(entry.name).indexOf(wanted);
            at >= 0 && !wanted.isEmpty())
            found.insert({{at, entry.name.size()}, id});
    }
    QList<int> ids;
    for (const auto& [rank, id] : found)
        ids.append(id);
    return ids;
}

QSet<int> bestMatches(const Diseases::Table& entries, const QStringList& terms)
{
    QSet<int> ids;
    for (const QString& term : terms) {
        // A term without a match is dropped, and two terms with the same best match count once.
        if (const QList<int> found = matching(entries, term); !found.isEmpty())
            ids.insert(found.first());
    }
    return ids;
}

/// Everything that any of these entries is linked to.
QSet<int> linkedTo(const Diseases::Table& entries, const QSet<int>& ids)
{
    QSet<int> linked;
    for (const int id : ids) {
        for (const int other : entries[id].weights.keys())
            linked.insert(other);
    }
    return linked;
}

int percent(double share)
{
    return qRound(100 * share);
}

} // namespace

void SymptomSearch::addCommands(Commands& commands)
{
    commands.add(this, {
                           {"getdshint", &SymptomSearch::suggest, Access::open},
                           {"startsearch", &SymptomSearch::search, Access::open},
                       });
}

void SymptomSearch::suggest(Request& request)
{
    const int kind = request.fields.integer(0);
    const Diseases::Table& entries = kind == differential ? table.diseases : table.symptoms;
    const QList<int> ids = matching(entries, request.fields.text(1)).mid(0, mostSuggestions);
    request.reply(ReplyCode::hintsReply,
                  {kind, joinEach("!", ids, [&entries](int id) { return entries[id].name; })});
}

void SymptomSearch::search(Request& request)
{
    const QStringList terms = request.fields.split(0, "#").all().mid(0, mostTerms);
    const int kind = request.fields.integer(1);
    const QSet<int> named =
        bestMatches(kind == differential ? table.diseases : table.symptoms, terms);
    // A kind outside the enum is treated like bySymptoms.
    QList<Finding> findings = kind == differential    ? diseasesLike(named)
                              : kind == symptomLookup ? symptomsAlongside(named)
                                                      : diseasesWith(named);
    findings.removeIf([](const Finding& finding) { return finding.percent == 0; });
    // Among equal percentages, the entries that the request named come first. For bySymptoms,
    // named holds symptom ids while the findings hold disease ids, so comparing them would match
    // unrelated numbers.
    std::ranges::stable_sort(findings, std::greater{}, [&](const Finding& finding) {
        return std::pair(finding.percent, kind != bySymptoms && named.contains(finding.id));
    });

    const bool listsSymptoms = kind == symptomLookup;
    const auto record = [&](const Finding& finding) {
        const Diseases::Entry entry = (listsSymptoms ? table.symptoms : table.diseases)[finding.id];
        return join("**", {entry.name, listsSymptoms ? QString() : pageAddress(request, finding.id),
                           finding.percent, entry.description});
    };
    request.reply(ReplyCode::diagnosisSearchReply,
                  {kind, joinEach("!!", findings.mid(0, mostResults), record)});
}

/// A disease scores for explaining the symptoms, and for showing the symptoms that tell it.
QList<SymptomSearch::Finding> SymptomSearch::diseasesWith(const QSet<int>& symptoms) const
{
    QList<Finding> findings;
    for (const auto& [id, disease] : table.diseases.asKeyValueRange()) {
        double explained = 0;
        double shownWeight = 0;
        double wholeWeight = 0;
        for (const auto& [symptom, weight] : disease.weights.asKeyValueRange()) {
            explained += symptoms.contains(symptom);
            shownWeight += symptoms.contains(symptom) ? weight : 0;
            wholeWeight += weight;
        }
        // With two symptoms asked, and a disease of weights 3 and 1 that shows just the first,
        // this is sqrt(1/2 * 3/4) = 0.61, so 61. The condition also keeps both divisors above 0,
        // as the loader takes only positive weights.
        if (explained > 0)
            findings.append({id, percent(std::sqrt(explained / static_cast<double>(symptoms.size())
                                                   * shownWeight / wholeWeight))});
    }
    return findings;
}

QList<SymptomSearch::Finding> SymptomSearch::diseasesLike(const QSet<int>& diseases) const
{
    // A single named disease that has symptoms finds itself at 100 percent, since its symptoms are
    // the whole set.
    return diseasesWith(linkedTo(table.diseases, diseases));
}

/// The symptoms themselves, and the others by their share of the diseases that have any of them.
QList<SymptomSearch::Finding> SymptomSearch::symptomsAlongside(const QSet<int>& symptoms) const
{
    const QSet<int> diseases = linkedTo(table.symptoms, symptoms);
    QList<Finding> findings;
    for (const int id : table.symptoms.keys()) {
        // If the named symptoms occur in four diseases and this one in one of those, its share is
        // 0.25. The divisor of at least 1 covers an empty set.
        const auto shared = static_cast<double>((linkedTo(table.symptoms, {id}) & diseases).size());
        const double share = shared / static_cast<double>(std::max<qsizetype>(1, diseases.size()));
        findings.append({id, percent(symptoms.contains(id) ? 1 : share)});
    }
    return findings;
}

QString SymptomSearch::pageAddress(const Request& request, int disease) const
{
    // The host written here gives way to the address held for the request's connection, and the
    // port is asked for at each call.
    QUrl address(QString("http://host/diseases/%1.html").arg(disease));
    address.setHost(request.peers.find(request.connection)->hostAddress().toString());
    address.setPort(httpPort());
    return address.toString();
}

} // namespace host
