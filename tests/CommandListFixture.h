#pragma once

#include "MainWindowFixture.h"
#include "rules/Platform.h"
#include "rules/Settings.h"

#include <QHeaderView>
#include <QSettings>
#include <QTest>
#include <array>

// The main window with helpers for the command list: the stored folder, the
// rows read back column by column, header icons, real header clicks and
// command items in the tree.
class CommandListTest : public MainWindowTest
{
protected:
    static void storeFolder(const QString &folder)
    {
        settings::setValue(settings::Key::InstallationFolder, folder);
    }

    static std::optional<QString> storedFolder()
    {
        QSettings settings = platform::settingsStore();
        const QString key = settings::path(settings::Key::InstallationFolder);
        if (!settings.contains(key))
            return std::nullopt;
        return settings.value(key).toString();
    }

    // Makes the window and runs its first activation, with whatever folder is stored.
    void makeWindow()
    {
        w = std::make_unique<frmMain>();
        w->Form_Activate();
    }

    void showWindow()
    {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    QStringList names() const { return column(1); }

    std::array<int, 3> headerIcons() const
    {
        return {w->ListView1->columnIcon(1).value_or(-1), w->ListView1->columnIcon(2).value_or(-1),
                w->ListView1->columnIcon(3).value_or(-1)};
    }

    // A click on a column header as the user makes it; the window must be shown.
    void clickHeader(int column)
    {
        QHeaderView *header = w->ListView1->widget()->horizontalHeader();
        const int x
            = header->sectionViewportPosition(column - 1) + header->sectionSize(column - 1) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }

    // A command item under the root's first menu, as the menu reader makes it.
    QString addCommand(const QString &tag, const QString &caption)
    {
        const QString menu = w->TreeView1->childKeys(w->RootNode).front();
        return addNode(menu, tag, caption, QStringLiteral("command"));
    }
};
