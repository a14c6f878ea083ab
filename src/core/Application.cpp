#include "core/Application.h"

#include "controls/Prompts.h"

#include <new>

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc &) {
        // The command's own undo scope has put the document back by now.
        prompts().message(
            QCoreApplication::translate("Application",
                                        "There was not enough memory for this command. The menu "
                                        "is as it was before it."),
            Prompts::Buttons::Ok, Prompts::Icon::Critical);
        return false;
    }
}
