#include "protocol/Frame.h"

QByteArray encodeFrame(const QString& text)
{
    return "[*-**" + QString(text).replace("[*-**", "_____").replace("**-*]", "_____").toUtf8()
           + "**-*]";
}
