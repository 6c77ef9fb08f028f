/*
 * Registers measurements as Google Benchmark runs and prints their results as rows of a table.
 * addFigure wraps a function so that record carries its Figure into the run's counters and label,
 * and cellsOf later reads them back by the same names. A measurement that throws leaves no
 * counters behind, which is how cellsOf tells an error from a result.
 */
#include "Figure.h"

#include <QString>

namespace {

void printRow(const QStringList& cells)
{
    constexpr int nameWidth = 54;
    constexpr int cellWidth = 10;
    QString row = "| " + cells.first().leftJustified(nameWidth);
    for (const QString& cell : cells.mid(1))
        row += " | " + cell.rightJustified(cellWidth);
    std::puts(qPrintable(row + " |"));
    std::fflush(stdout);
}

QStringList cellsOf(const benchmark::BenchmarkReporter::Run& run)
{
    if (run.counters.empty())
        return {QString::fromStdString(run.error_message)};
    QStringList cells;
    // These names must match the ones that record sets. An absent counter, as slowest can be,
    // gives an empty cell; 9.5 is printed as "9.50 ms" and 12.34 as "12.3 ms".
    for (const char* column : {"measured", "slowest", "floor", "limit"}) {
        const auto counter = run.counters.find(column);
        cells << (counter == run.counters.end()
                      ? QString()
                      : QString::number(counter->second, 'f', counter->second < 10 ? 2 : 1) + ' '
                            + run.report_label.c_str());
    }
    return cells << (run.counters.at("measured") <= run.counters.at("limit") ? "met" : "MISSED");
}

void record(benchmark::State& state, const Figure& figure)
{
    state.counters = {
        {"measured", figure.measured}, {"floor", figure.floor}, {"limit", figure.limit}};
    if (figure.slowest)
        state.counters["slowest"] = *figure.slowest;
    state.SetLabel(figure.unit);
}

} // namespace

void addFigure(const std::string& name, std::function<Figure()> measure)
{
    // A measurement takes its own samples: the limits are on percentiles, not on means.
    const auto run = [measure = std::move(measure)](benchmark::State& state) {
        try {
            while (state.KeepRunning())
                record(state, measure());
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    };
    // One iteration, because measure repeats its own work.
    benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1);
}

bool FigureTable::ReportContext(const Context&)
{
    printRow({"figure", "measured", "slowest", "floor", "limit", "result"});
    printRow({"---", "---:", "---:", "---:", "---:", "---"});
    return true;
}

void FigureTable::ReportRuns(const std::vector<Run>& runs)
{
    // function_name leaves out the suffix that Iterations(1) adds to the full name.
    for (const Run& run : runs)
        printRow(QStringList{QString::fromStdString(run.run_name.function_name)} + cellsOf(run));
}
