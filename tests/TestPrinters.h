/*
 * GoogleTest finds these PrintTo overloads by argument-dependent lookup and uses them to print
 * values in failed assertions.
 */
#pragma once

#include "rules/TextFile.h"

#include <QString>
#include <ostream>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const TextEncoding &e, std::ostream *os)
{
    *os << codePageName(e.codePage).toStdString() << (e.byteOrderMark ? " with BOM" : "");
}
