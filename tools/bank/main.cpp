/*
 * Compiles a folder of bank sources into a package folder. The diagrams are loaded first, since
 * reading the bank and writing the package both use them.
 */
#include "bank/BankError.h"
#include "bank/BankReader.h"
#include "bank/Diagrams.h"
#include "bank/PackageWriter.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    try {
        // The program's name counts too, so three folders make four arguments.
        if (arguments.size() != 4)
            throw BankError("Usage: compile-bank SOURCE_FOLDER DIAGRAM_FOLDER OUTPUT_FOLDER");
        const Diagrams diagrams(arguments[2]);
        writePackage(readBank(arguments[1], diagrams), diagrams, arguments[3]);
    } catch (const BankError& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
