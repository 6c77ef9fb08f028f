#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// One row of the table.
struct Figure {
    double measured = 0;
    double floor = 0; ///< What the least that could do the job takes, in the same run.
    double limit = 0;
    std::optional<double> slowest;
    const char* unit = "ms";
};

/// Makes a benchmark of a measurement. What it throws is shown in the figure's place.
void addFigure(const std::string& name, std::function<Figure()> measure);

/// Prints the figures as a Markdown table.
class FigureTable final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override;
    void ReportRuns(const std::vector<Run>& runs) override;
};

void addProgramFigures();
void addIdleFigures();
void addFrameFigures();
void addPageFigures();
void addStoreFigures();
void addWireFigures();
