#pragma once

#include <QString>

#include <vector>

struct DiagnosisResult {
    QString name;
    /// The disease's web page.
    QString address;
    /// As shown, without the "%".
    QString percent;
    QString description;
};

struct DiagnosisResultList {
    std::vector<DiagnosisResult> results;

    static DiagnosisResultList parse(const QString& text);
};
