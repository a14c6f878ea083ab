#pragma once

#include <QStringView>
#include <QtGlobal>

// The lenient reading by which every command code is turned into a number:
// spaces, tabs and line feeds anywhere are ignored, "&H" and "&O" read in base 16
// and 8, otherwise a decimal number with optional sign, fraction and exponent
// (E or D). Reading stops at the first character that does not fit; a text that
// does not start with a number reads as 0. "&H" values are never negative.
// Too large a value reads as an infinity.
double readNumber(QStringView text);

// readNumber rounded to the nearest whole number, halves to even, saturating at
// the ends of the qint64 range.
qint64 readWholeNumber(QStringView text);
