#pragma once

#include "ListWindowFixture.h"
#include "rules/Platform.h"
#include "rules/Settings.h"

#include <QAbstractItemModel>
#include <QAction>

// Two commands of the user's beside the sample command list, with another
// section between them.
inline const char *const sampleUserCommands = "; The user's own commands\r\n"
                                              "[em_EditWithVim]\r\n"
                                              "cmd=gvim.exe\r\n"
                                              "param=--remote-tab \"%P%N\"\r\n"
                                              "menu=Edit with &Vim\r\n"
                                              "\r\n"
                                              "[Settings]\r\n"
                                              "menu=not a command\r\n"
                                              "[em_NoCaption]\r\n"
                                              "cmd=notepad.exe\r\n";

inline const char *const vimTip = "cmd=gvim.exe\nparam=--remote-tab \"%P%N\"";

// The shown main window, with usercmd.ini beside Totalcmd.inc.
class UserCommandsTest : public ListWindowTest
{
protected:
    void SetUp() override
    {
        writeFile(QStringLiteral("usercmd.ini"), sampleUserCommands);
        ListWindowTest::SetUp();
    }

    static QString storedFile()
    {
        return settings::value(settings::Key::UserCommandsFile).toString();
    }

    // What the view shows as the tooltip of a row's cell.
    QString shownTip(const QString &name, int column)
    {
        const int number = w->ListView1->number(row(name)).value_or(0);
        const QAbstractItemModel *model = w->ListView1->widget()->model();
        return model->index(number - 1, column).data(Qt::ToolTipRole).toString();
    }

    // File, Load User Commands with a scripted answer to its dialog.
    void loadUserCommands(const std::optional<QString> &answer)
    {
        prompts->fileAnswers.push_back(answer);
        w->mnuFileLoadUserCommands->trigger();
    }

    // File, Open of a menu file written into the test folder.
    void openMenu(const QString &name, const QByteArray &bytes)
    {
        writeFile(name, bytes);
        prompts->fileAnswers.push_back(folder() + name);
        w->mnuFileOpen->trigger();
    }

    void toggleSortedList() { w->mnuViewSortList->trigger(); }
};
