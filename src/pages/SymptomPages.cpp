/*
 * Builds the symptom search pages and later fills in their results. The current kind of search
 * supplies the title and placeholder and decides whether quick queries and a welcome text are
 * added. Building leaves a holder named "searchData"; showDiagnosisResults finds it by that name,
 * clears it and adds a card for each result, so the name has to match in both places.
 */
#include "pages/SymptomPages.h"

#include "features/Hints.h"
#include "features/SymptomSearch.h"
#include "pages/Page.h"
#include "protocol/records/SymptomRecords.h"

namespace {

constexpr const char* welcomeParagraphs[] = {
    "Вводите симптомы в строку поиска по одному.",
    "Вы получите список возможных заболеваний с их вероятностью, в порядке её убывания.",
    "Качество диагностики зависит от вашей внимательности и наблюдательности: не вводите того, "
    "чего нет, и не пропускайте выраженных симптомов.",
    "Точность системы Quelmarin достигает 76%, что сравнимо с первичным диагнозом врача общей "
    "практики.",
    "Система не заменяет врача, а лишь подсказывает, к какому врачу обратиться в первую очередь.",
};

void addQuickQueries(Column& form, SymptomSearch& search)
{
    constexpr int maxChars = 20;
    // Two boxes and the gap between them fill a line: a form 410 wide with a gap of 10 gives 200
    // to each.
    const Box size = Box::pixels((form.width - form.gap) / 2);
    const QStringList queries = search.fastQr.split(u'!');
    std::vector<Node*> row;
    for (qsizetype index = 0; index < queries.size(); ++index) {
        CheckBox& box =
            form.addCheckBox("fqr_" + QString::number(index), queries[index].left(maxChars), size);
        box.onClick([&search] { search.startSearch(); });
        row.push_back(&box);
        // A row is placed when it holds two boxes or the queries run out, so "a!b!c" makes a pair
        // and then a single box. The exchange hands the boxes over and leaves an empty row for the
        // next pair.
        if (row.size() == 2 || index == queries.size() - 1)
            form.row(std::exchange(row, {}), Align::Left, form.gap);
    }
}

void addResult(Column& list, const DiagnosisResult& result, SymptomSearch& search)
{
    // On DisSymptomsPage a card shows its description and takes no click. On the other pages it
    // leaves the description out and opens the result's address.
    const bool isSymptom = search.kind().page == PageId::DisSymptomsPage;
    SpriteD& card = list.card([&](Column& inside) {
        // The percentage is measured first, at no more than half the width, and the name gets
        // whatever remains. The row then puts the name in front.
        Label& percent = inside.addLabel(result.percent + "%",
                                         {.font = Font::Big, .width = inside.innerWidth() / 2});
        Label& name = inside.addParagraph(
            result.name, {.font = Font::Big, .width = inside.innerWidth() - percent.width()});
        inside.row({&name, &percent}, Align::Justify);
        if (isSymptom)
            inside.paragraph(result.description);
    });
    if (!isSymptom)
        card.onClick([&search, address = result.address] { search.showDisWeb(address); });
}

} // namespace

void buildSymptomPage(Page& page, SymptomSearch& search, Hints& hints)
{
    const SymptomSearch::Kind& kind = search.kind();
    const bool isFirstPage = kind.page == PageId::DisSearchPage;
    page.setTitle(QString(kind.title));
    Column form = page.inner(page.PADDING, page.PADDING);
    form.input("hint", {.placeholder = QString(kind.placeholder), .maxChars = 40});
    hints.startHint({});
    form.button(QString("Поиск"), [&search] { search.addSearchQr(); });
    if (isFirstPage)
        addQuickQueries(form, search);
    // Stays empty here, while the holder after it shows the welcome text on the first page until
    // results replace it.
    form.holder("qrData");
    Column results = form.holder("searchData");
    if (isFirstPage)
        for (const QString paragraph : welcomeParagraphs)
            results.paragraph(paragraph, {.align = Align::Justify});
}

void showDiagnosisResults(Shell& shell, SymptomSearch& search, const DiagnosisResultList& list)
{
    // Results may arrive when another page is shown; without the holder they are dropped.
    Node* holder = shell.content.child("searchData");
    if (!holder)
        return;
    cleanContent(*holder);
    Column results(shell.ui, *holder);
    // The holder's left offset is taken off twice, to keep the same distance at the right: an
    // offset of 10 narrows the results by 20.
    results.width -= 2 * holder->x();
    if (list.results.empty()) {
        results.space(2);
        results.empty();
    }
    for (const DiagnosisResult& result : list.results)
        addResult(results, result, search);
    // Comes last because the new results have changed the height of the content.
    shell.scroller.initScroll();
}
