#include <QApplication>
#include <QWidget>

/// The floor of the launch figures: a window of the app's size, in the colour of its status bar.
int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::darkCyan);
    window.setPalette(palette);
    window.resize(400, 666);
    window.show();
    return QApplication::exec();
}
