/*
 * Picks the file dialog options at compile time, per system.
 */
#include "controls/Platform.h"

namespace platform {

QFileDialog::Options openDialogOptions()
{
#ifdef Q_OS_WIN
    return {};
#else
    return QFileDialog::DontUseNativeDialog;
#endif
}

} // namespace platform
