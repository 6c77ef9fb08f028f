/*
 * Lets GoogleTest print Qt texts in quotes; it finds these overloads through Qt's own namespace.
 */
#pragma once

#include <QString>

#include <ostream>

QT_BEGIN_NAMESPACE

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}

QT_END_NAMESPACE
