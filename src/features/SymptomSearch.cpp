/*
 * Keeps query rows on a search page and searches anew when one is added or closed. The rows live
 * as named nodes under qrData, not in a list of their own: the index of a row is part of the names
 * of its input and button, and terms() reads the nodes back when the command is built. Ticked
 * quick queries are added to them.
 */
#include "features/SymptomSearch.h"

#include "features/WebPages.h"

namespace {

constexpr int maxRows = 10;
constexpr int maxQuickQueries = 15;

QString inputName(int row)
{
    return "qrinp_" + QString::number(row);
}

QString buttonName(int row)
{
    return "qrcl_" + QString::number(row);
}

bool isPlaceholder(const QString& text)
{
    return std::ranges::any_of(SymptomSearch::kinds,
                               [&](const auto& kind) { return text == kind.placeholder; });
}

} // namespace

SymptomSearch::SymptomSearch(const FeatureContext& context, WebPages& web)
    : Feature(context), web(web)
{
}

const SymptomSearch::Kind& SymptomSearch::kind() const
{
    const Kind* shown = std::ranges::find(kinds, pageSwitch.curPage, &Kind::page);
    return shown != std::end(kinds) ? *shown : kinds[0];
}

void SymptomSearch::addSearchQr()
{
    auto* hint = shell.content.child<Input>("hint");
    if (!hint || !qrData())
        return;
    // With nothing typed the search still runs, on the rows and boxes already there.
    if (hint->text().isEmpty() || isPlaceholder(hint->text()))
        return startSearch();
    const std::optional<int> row = freeRow();
    if (!row)
        return shell.notices.showNotice(QString("Максимум 10 запросов"));
    addRow(*row, hint->text());
    hint->inputClean();
    formQrs();
    startSearch();
}

void SymptomSearch::closeQr(int index)
{
    if (!qrData())
        return;
    // The other rows keep their indices. After row 1 of 0, 1 and 2 is closed, the next query takes
    // index 1 and is laid out between the other two.
    for (const QString& name : {inputName(index), buttonName(index)})
        if (Node* part = qrData()->child(name))
            part->removeElem();
    formQrs();
    startSearch();
}

void SymptomSearch::startSearch()
{
    link.sendCommand(command::startSearch(terms(), kind().number));
}

void SymptomSearch::showDisWeb(const QString& address)
{
    if (web.checkAddress(address))
        web.showWeb(address, QString("Quelmarin"));
}

std::optional<int> SymptomSearch::freeRow() const
{
    for (int row = 0; row < maxRows; ++row)
        if (!qrData()->child(inputName(row)))
            return row;
    return std::nullopt;
}

void SymptomSearch::addRow(int index, const QString& query)
{
    Surface rows(shell.ui, *qrData());
    // The button comes first because the input gets the width it leaves: hint 300, button 30 and
    // PADDING 10 give 265.
    const Button& close = rows.addButton(QString("x"), [this, index] { closeQr(index); },
                                         {.name = buttonName(index), .font = Font::Normal});
    const qreal width = shell.content.child("hint")->width() - close.width() - rows.PADDING / 2;
    rows.addInput(inputName(index), {.font = Font::Normal, .width = width}).setText(query);
}

void SymptomSearch::formQrs()
{
    const qreal PADDING = shell.layout.PADDING;
    Node& rows = *qrData();
    // The sum stays unrounded and just the positions are rounded, so errors do not pile up. With
    // inputs 40 high and PADDING 10 the rows start at 0, 45 and 90; a free index takes no room.
    qreal y = 0;
    for (int row = 0; row < maxRows; ++row) {
        if (Node* input = rows.child(inputName(row))) {
            input->setY(std::round(y));
            placeAfter(*rows.child(buttonName(row)), *input, PADDING / 2);
            y += input->height() + PADDING / 2;
        }
    }
    shell.content.child("searchData")->setY(std::round(rows.bottom()) + 2 * PADDING);
    shell.scroller.initScroll();
}

QStringList SymptomSearch::terms() const
{
    QStringList result;
    // On a page without qrData the loop ends at once, and the quick queries alone count.
    for (int row = 0; qrData() && row < maxRows; ++row)
        if (const auto* input = qrData()->child<Input>(inputName(row)))
            result << input->text();
    for (int index = 0; index < maxQuickQueries; ++index) {
        const auto* box = shell.content.child<CheckBox>("fqr_" + QString::number(index));
        if (box && box->checked)
            result << box->text();
    }
    return result;
}
