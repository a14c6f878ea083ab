// Temporary: handlers still being written. Each one moves to its subsystem's
// file as it is built, and this file goes away.
#include "core/frmMain.h"

