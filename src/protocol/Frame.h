#pragma once

#include <QByteArray>
#include <QString>

/// The text between the start and end markers, as UTF-8. Markers inside it become "_____".
QByteArray encodeFrame(const QString& text);
