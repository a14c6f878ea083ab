#pragma once

#include <QStringView>
#include <QtGlobal>
#include <optional>

// The lenient reading by which every command code is turned into a number:
// spaces, tabs and line feeds anywhere are ignored, "&H" and "&O" read in base 16
// and 8, otherwise a decimal number with optional sign, fraction and exponent
// (E or D). Reading stops at the first character that does not fit; a text that
// does not start with a number reads as 0. "&H" values are never negative.
// Too large a value reads as an infinity.
double readNumber(QStringView text);

// The same reading rounded to the nearest whole number, halves to even, and made
// exactly, without a double; nullopt when the value lies outside the qint64 range.
std::optional<qint64> readWholeNumber(QStringView text);
