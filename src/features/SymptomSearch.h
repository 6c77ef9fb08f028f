#pragma once

#include "features/Feature.h"

class WebPages;

/// The search for diseases by symptoms: the query rows of its three pages, and their command.
class SymptomSearch final : public Feature {
public:
    /// What tells the pages apart. They speak Russian only.
    struct Kind {
        PageId page;
        int number; ///< As the server knows it.
        const char* title;
        const char* placeholder;
    };
    static constexpr Kind kinds[] = {
        {PageId::DisSearchPage, 1, "Quelmarin", "Введите симптомы по очереди"},
        {PageId::DisSymptomsPage, 2, "Симптомы", "Введите симптом"},
        {PageId::DisDiffPage, 3, "Диф. диагностика", "Введите название болезни"},
    };

    SymptomSearch(const FeatureContext& context, WebPages& web);

    void goDisSearch() { pageSwitch.hideContent(PageId::DisSearchPage); }
    /// That of the shown page; on any other page the first.
    const Kind& kind() const;
    /// Makes a row of the typed query, if there is one, and searches.
    void addSearchQr();
    void closeQr(int index);
    void startSearch();
    void showDisWeb(const QString& address);

    QString fastQr; ///< Quick queries for the first page, joined by "!".

private:
    /// The holder of the rows; null on any other page.
    Node* qrData() const { return shell.content.child("qrData"); }
    std::optional<int> freeRow() const;
    void addRow(int index, const QString& query);
    void formQrs();
    QStringList terms() const;

    WebPages& web;
};
