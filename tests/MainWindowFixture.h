#pragma once

#include "PromptsScope.h"
#include "TestPrinters.h"
#include "WindowHelpers.h"
#include "core/frmMain.h"
#include "rules/Platform.h"
#include "rules/Settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A small command list used by the window tests.
inline const char *const sampleCommands = "[____ Files ____]\r\n"
                                          "cm_Alpha=300;Alpha command\r\n"
                                          "cm_Beta=90;Beta; with a semicolon\r\n"
                                          "cm_Gamma=100;Gamma command\r\n"
                                          "\r\n"
                                          "cm_Delta=3101;Delta command\r\n";

// A user's click on a node of a shown tree.
inline void clickNode(TreeControl *tree, const QString &key)
{
    QTreeView *view = tree->widget();
    tree->ensureVisible(key);
    const QModelIndex index = tree->modelIndex(key);
    if (!index.isValid()) {
        ADD_FAILURE() << "no node " << key.toStdString();
        return;
    }
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// A real main window on the offscreen platform, with scripted prompts and an
// installation folder in a temporary directory that holds Totalcmd.inc.
class MainWindowTest : public ::testing::Test
{
protected:
    PromptsScope prompts;
    QTemporaryDir dir;
    std::unique_ptr<frmMain> w;

    QString folder() const { return QDir::toNativeSeparators(dir.path()) + QDir::separator(); }

    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray readFile(const QString &name)
    {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    // Stores the installation folder, writes Totalcmd.inc there, makes the window
    // and runs its first activation, which loads the list (and opens menuFile, as
    // a file named on the command line).
    void start(const QByteArray &commands = sampleCommands, const QString &menuFile = {})
    {
        writeFile(QStringLiteral("Totalcmd.inc"), commands);
        settings::setValue(settings::Key::InstallationFolder, folder());
        w = std::make_unique<frmMain>();
        if (!menuFile.isEmpty())
            w->openAtStart(menuFile);
        w->Form_Activate();
    }

    // The window goes as a closed window does: hidden first, while the pictures
    // its list header shows still exist (a view still shown asks for its header
    // icons while Qt takes the child views down).
    void TearDown() override
    {
        if (w)
            w->hide();
        w.reset();
        platform::settingsStore().clear();
    }

    // The list row whose Command cell is name.
    std::optional<ListControl::RowId> rowOf(const QString &name)
    {
        std::optional<ListControl::RowId> found;
        w->ListView1->forEachRow([&](ListControl::RowId r) {
            if (!found && w->ListView1->cellText(r, 1) == name)
                found = r;
        });
        return found;
    }

    // Cell n of every row in row order; 0 is the row text.
    QStringList column(int cell) const
    {
        QStringList out;
        w->ListView1->forEachRow([&](ListControl::RowId r) {
            out << (cell == 0 ? w->ListView1->text(r) : w->ListView1->cellText(r, cell))
                       .value_or(QString());
        });
        return out;
    }

    // The captions of a node's children, in order.
    QStringList childTexts(const QString &key)
    {
        QStringList out;
        for (const QString &child : w->TreeView1->childKeys(key))
            out << w->TreeView1->text(child).value_or(QString());
        return out;
    }

    // Adds a node as the last child of parent, under a new key made from tag.
    QString addNode(const QString &parent, const QString &tag, const QString &text,
                    const QString &image, const QString &selectedImage = {})
    {
        const QString key = ::addNode(*w, parent, tag, text, image, selectedImage);
        EXPECT_FALSE(key.isEmpty()) << "could not add " << text.toStdString();
        return key;
    }

    // Edit, Rename on the selected node, with text typed and the edit ended by
    // key; false when no label editor opened.
    [[nodiscard]] bool renameTo(const QString &text, Qt::Key key = Qt::Key_Return)
    {
        w->mnuEditRename_Click();
        return typeLabel(w->TreeView1->widget(), text, key);
    }

    // The node with this caption (the first one added).
    QString nodeByText(const QString &text)
    {
        for (const QString &key : w->TreeView1->keysInOrder())
            if (w->TreeView1->text(key) == text)
                return key;
        return {};
    }
};

// The default menu, with a command and a separator inside "&Files".
class DefaultMenuTest : public MainWindowTest, public DefaultMenuKeys
{
protected:
    QString command, separator;

    void SetUp() override
    {
        start();
        readDefaultMenu(*w);
        command = addNode(files, "cm_Alpha,300", "Alpha", "command");
        separator = addNode(files, "menuitem separator", QString(32, '-'), "separator");
    }
};
