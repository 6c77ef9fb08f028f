#pragma once

#include <QMap>
#include <QString>

namespace host {

/// The packaged sample table of diseases and symptoms, read once. It is Russian on both hosts, like
/// the app's symptom pages. A file that cannot be read leaves it empty.
struct Diseases {
    struct Entry {
        QString name;
        QString description;

        /// For a disease, how telling each of its symptoms is; for a symptom, the same by disease.
        QMap<int, int> weights;
    };

    /// By id.
    using Table = QMap<int, Entry>;

    explicit Diseases(const QString& path);

    Table diseases;
    Table symptoms;
};

} // namespace host
