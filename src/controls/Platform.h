#pragma once

#include <QFileDialog>

// What differs between Windows and the other systems in the widgets; the rest
// is in rules/Platform.h.
namespace platform {
// The Open dialog's options: outside Windows the desktop's own dialogs refuse a
// file name that does not exist, so the program shows Qt's own there.
QFileDialog::Options openDialogOptions();
} // namespace platform
