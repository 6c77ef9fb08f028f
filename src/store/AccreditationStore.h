#pragma once

#include "store/BankFile.h"
#include "store/BankRows.h"

#include <optional>

/// The packaged accreditation tests ("Te") and tasks ("Ta"), and the player's own lists ("U").
/// Reading never throws: what is missing or broken is logged and comes back empty.
class AccreditationStore {
public:
    static constexpr int anyTheme = -1;

    AccreditationStore(Logs& logs, Random& random)
        : random(random), sqlConnectionSyncAcrTs(logs), sqlConnectionSyncAcrTa(logs)
    {
    }

    /// `languageFolder` is the language's folder in the package.
    void open(const QString& languageFolder, const QString& userCopy);
    void close();

    std::vector<Theme> AcrTeGetThms();
    int AcrTeGetQstsCn(int theme);
    std::vector<ListEntry> AcrTeGetQstsLim(int theme, int offset, int count);
    /// Has at least its right answer.
    std::optional<TestQuestion> AcrTeGetQst(int theme, int id);

    /// Every theme has the same chance, whatever its size.
    std::optional<int> AcrTeGerRandomThm();
    /// A drawn question has four answers.
    std::optional<TestQuestion> AcrTeGetRandomQst(int theme = anyTheme);
    std::optional<TestQuestion> AcrTeGetRandomQstLim(int theme = anyTheme, int block = 0,
                                                     int size = 100);

    std::vector<Theme> AcrTaGetThms();
    int AcrTaGetQstsCn(int theme);
    std::vector<ListEntry> AcrTaGetQstsLim(int theme, int offset, int count);
    std::optional<SituationalTask> AcrTaGetQst(int theme, int id);

    /// The picture's file; nullopt when it is missing or lies outside the folder of task pictures.
    std::optional<QString> taskPicturePath(const QString& name) const;

    /// These four throw `SqlError`.
    void AcrUAddChoosed(int theme, int id);
    void AcrURemChoosed(int theme, int id);
    void AcrUAddError(int theme, int id);
    void AcrURemError(int theme, int id);

private:
    std::optional<int> resolve(int theme);
    std::optional<TestQuestion> questionFrom(const Rows& rows, int theme, int answersNeeded) const;

    Random& random;
    BankFile sqlConnectionSyncAcrTs; ///< The tests.
    BankFile sqlConnectionSyncAcrTa; ///< The tasks.
    Database sqlConnectionSyncAcrU;  ///< The player's own lists.
    QString pictureFolder;
};
