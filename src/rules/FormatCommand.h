#pragma once

#include <QString>

// The command of a command item as written after its MENUITEM caption:
// saveFormat 1 the name, 2 the decimal code, any other "$" and the hexadecimal
// code. A code that reads as 0, or as no code at all, is written as the name,
// since the number would name no command when read back; a negative code is
// written in decimal in place of the hexadecimal form.
QString FormatCommand(const QString &itemTag, int saveFormat);
