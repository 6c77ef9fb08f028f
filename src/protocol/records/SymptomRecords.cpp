/*
 * Splits a diagnosis reply at "!!" into results and each result at "**" into four texts.
 */
#include "protocol/records/SymptomRecords.h"

#include "protocol/records/Parsing.h"

DiagnosisResultList DiagnosisResultList::parse(const QString& text)
{
    return {parseList(text, {"!!", "**"}, [](const Fields& fields) {
        return DiagnosisResult{fields.text(0), fields.text(1), fields.text(2), fields.text(3)};
    })};
}
