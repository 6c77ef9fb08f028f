/*
 * Runs the groups of figures under Qt and prints them through one table.
 */
#include "Figure.h"

#include <QApplication>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Qt reads this when the application is constructed, so it has to be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    addProgramFigures();
    addIdleFigures();
    addFrameFigures();
    addPageFigures();
    addStoreFigures();
    addWireFigures();
    FigureTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
}
