#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // Tests need no display, and expect the same clock times wherever they run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "UTC");
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
