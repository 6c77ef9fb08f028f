#include "kit/Phone.h"

#include <QApplication>

#include <iostream>

/// Runs the app in the given home folder and, until it is killed, has it store chat messages and
/// settings numbered from the given number on. Prints each number once both are stored.
int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    Phone phone;
    phone.options.homeDir = QApplication::arguments().value(1);
    std::cout << "starting" << std::endl;
    phone.startSignedIn();
    for (int number = QApplication::arguments().value(2).toInt();; ++number) {
        phone.host().push("ok#10#boris#" + QString::number(number));
        phone.host().push("ok#52#" + QString::number(number));
        std::cout << number << std::endl;
    }
}
