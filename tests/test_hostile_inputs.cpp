// Files made to hurt: very deep or very long, NUL bytes, broken encodings, huge
// command lists. Each opens in the real window; a save of what was read reads
// back to the same tree.

#include "MenuFileFixture.h"
#include "editing/frmMoveTo.h"

#include <QApplication>
#include <QTest>
#include <QTreeView>

namespace {

const QString rootLine = QStringLiteral("root Total Commander Main Menu");

class HostileInput : public MenuFileTest
{
protected:
    // Saves what was read in each command form under a new name, opens each
    // saved file and compares its tree with the one read first.
    // The files are named stem-1.mnu and so on, by the form.
    void expectSavesReadBack(const std::vector<int> &formats = {1, 2, 3},
                             const QString &stem = QStringLiteral("saved"))
    {
        const QStringList read = outline();
        for (int format : formats) {
            SCOPED_TRACE(format);
            const QString name = QStringLiteral("%1-%2.mnu").arg(stem).arg(format);
            saveAsNew(format, name);
            ASSERT_FALSE(w->Modified);
            openPath(pathOf(name));
            EXPECT_TRUE(outline() == read) << "the saved file reads back to another tree";
        }
        EXPECT_TRUE(prompts->messages().empty());
    }

    // A chain of menus, each the only child of the one before.
    static QByteArray nestedMenus(int depth)
    {
        QByteArray file;
        file.reserve(depth * 12);
        for (int i = 0; i < depth; ++i)
            file += "POPUP \"m\"\r\n";
        return file;
    }

    QString deepestNode() const { return w->TreeView1->keysInOrder().back(); }

    // The view's own item that many levels down the first children from the root.
    QModelIndex viewItemAt(int depth) const
    {
        std::optional<QString> key = w->RootNode;
        for (int i = 0; key && i < depth; ++i)
            key = w->TreeView1->child(*key);
        return key ? w->TreeView1->modelIndex(*key) : QModelIndex();
    }
    bool shownExpanded(int depth) const
    {
        return w->TreeView1->widget()->isExpanded(viewItemAt(depth));
    }

    // Whether the view shows exactly the levels above the limit expanded.
    void expectExpandedDownToTheLimit()
    {
        constexpr int limit = TreeControl::maxExpandedDepth;
        ASSERT_TRUE(viewItemAt(limit).isValid());
        EXPECT_TRUE(shownExpanded(0));
        EXPECT_TRUE(shownExpanded(limit - 1));
        EXPECT_FALSE(shownExpanded(limit));
        EXPECT_FALSE(shownExpanded(limit + 1));
    }

    // Lays the tree out and paints it, as showing the window does.
    void paintTree()
    {
        QApplication::processEvents();
        w->TreeView1->widget()->grab();
    }
};

TEST_F(HostileInput, AHundredThousandNestedMenusCanBeExpandedShownAndMoved)
{
    constexpr int depth = 100000;
    openBytes("deep.mnu", nestedMenus(depth));
    ASSERT_EQ(w->TreeView1->count(), depth + 1);
    w->show();
    paintTree();

    // Menus deeper than the limit stay collapsed inside the deepest menu shown.
    w->mnuViewExpandAll->trigger();
    paintTree();
    expectExpandedDownToTheLimit();
    QTreeView *view = w->TreeView1->widget();
    // A row the view has laid out has a place, however far right its indentation puts it.
    EXPECT_FALSE(view->visualRect(viewItemAt(TreeControl::maxExpandedDepth)).isNull());
    EXPECT_TRUE(view->visualRect(viewItemAt(TreeControl::maxExpandedDepth + 1)).isNull());

    // Adding below the deepest menu selects the new item and scrolls to the
    // deepest menu that can be shown.
    const QString deepest = deepestNode();
    w->TreeView1_NodeClick(deepest);
    w->mnuEditAddSubMenu->trigger();
    ASSERT_EQ(w->TreeView1->count(), depth + 2);
    EXPECT_EQ(w->TreeView1->parent(w->SelectedNode), deepest);
    paintTree();
    expectExpandedDownToTheLimit();
    EXPECT_FALSE(w->TreeView1->ensureVisible(deepest));

    // The keys that expand: "*" everything below the current item, Right one level.
    view->setCurrentIndex(viewItemAt(0));
    QTest::keyClick(view, Qt::Key_Asterisk);
    paintTree();
    view->setCurrentIndex(viewItemAt(TreeControl::maxExpandedDepth));
    QTest::keyClick(view, Qt::Key_Right);
    paintTree();
    expectExpandedDownToTheLimit();

    // Another tree style lays the whole tree out again.
    w->TreeView1->setStyle(1);
    paintTree();

    // The Move-to dialog shows the menus down to the same depth; the new item
    // moves from the bottom of the chain to the top.
    const QString added = w->SelectedNode;
    prompts->modalScripts.push_back([this](QDialog &dialog) {
        auto &moveTo = static_cast<frmMoveTo &>(dialog);
        moveTo.grab();
        moveTo.TreeView1_NodeClick(w->RootNode);
        moveTo.Command1_Click();
        return moveTo.result();
    });
    w->mnuEditMoveTo->trigger();
    prompts->expectDrained();
    EXPECT_EQ(w->TreeView1->parent(added), w->RootNode);
    paintTree();

    // Deleting the top of the chain takes all of it.
    w->TreeView1_NodeClick(w->TreeView1->childKeys(w->RootNode).back());
    prompts->messageAnswers.push_back(Prompts::Yes);
    w->mnuEditDelete->trigger();
    EXPECT_EQ(w->TreeView1->count(), 2);
    paintTree();

    prompts->messageAnswers.push_back(Prompts::No);
    EXPECT_TRUE(w->close());
    w.reset();
}

TEST_F(HostileInput, AHundredThousandEndPopupLinesCloseNothing)
{
    QByteArray file = "POPUP \"before\"\r\n    MENUITEM \"a\",cm_Alpha\r\n";
    for (int i = 0; i < 100000; ++i)
        file += "END_POPUP\r\n";
    file += "POPUP \"after\"\r\n    MENUITEM \"b\",cm_Beta\r\nEND_POPUP\r\n";
    openBytes("ends.mnu", file);
    EXPECT_EQ(outline(),
              (QStringList{rootLine, "  menu before", "    command 300 a", "  menu after",
                           "    command 90 b"}));
    expectSavesReadBack();
}

TEST_F(HostileInput, NulBytesAreKeptInCaptionsAndLines)
{
    static const char bytes[] = "POPUP \"a\0b\"\r\n"
                                "\0\0\0\r\n"
                                "    MENUITEM \"c\0\",cm_Alpha\r\n"
                                "    MENUITEM \"kept\0\",em_\0user\r\n"
                                "\0POPUP \"not a menu\"\r\n"
                                "END_POPUP\0\r\n";
    // Not "nul.mnu": Windows keeps that name for its null device.
    openBytes("zeros.mnu", QByteArray(bytes, sizeof bytes - 1));
    EXPECT_EQ(outline(),
              (QStringList{rootLine, QString("  menu a") + QChar(0) + "b",
                           QString("    command 300 c") + QChar(0),
                           QString("    kept [MENUITEM \"kept") + QChar(0) + "\",em_" + QChar(0)
                               + "user] kept" + QChar(0)}));
    expectSavesReadBack();
    EXPECT_TRUE(readFile("saved-1.mnu").contains(QByteArray("POPUP \"a\0b\"", 11)));
}

TEST_F(HostileInput, AMegabyteLineIsReadWhole)
{
    const QByteArray caption(1 << 20, 'x');
    openBytes("long.mnu",
              "POPUP \"" + caption + "\"\r\n    MENUITEM \"" + caption
                  + "\",cm_Gamma\r\nEND_POPUP\r\n");
    EXPECT_EQ(outline(),
              (QStringList{rootLine, "  menu " + QString(caption),
                           "    command 100 " + QString(caption)}));
    expectSavesReadBack();
    EXPECT_EQ(readFile("saved-3.mnu"),
              "POPUP \"" + caption + "\"\r\n    MENUITEM \"" + caption + "\",$64\r\nEND_POPUP\r\n");
}

TEST_F(HostileInput, AFiftyMegabyteFileOpensAndSaves)
{
    // Ten thousand menus of nine items each, and a long comment line in every
    // menu that the reader skips.
    const QByteArray comment = "; " + QByteArray(5200, '#') + "\r\n";
    QByteArray file;
    file.reserve(56 << 20);
    for (int menu = 0; menu < 10000; ++menu) {
        file += "POPUP \"Menu " + QByteArray::number(menu) + "\"\r\n";
        file += comment;
        for (int item = 0; item < 8; ++item)
            file += "    MENUITEM \"Item " + QByteArray::number(item) + "\",cm_Delta\r\n";
        file += "    MENUITEM SEPARATOR\r\nEND_POPUP\r\n";
    }
    ASSERT_GT(file.size(), 50 << 20);
    openBytes("big.mnu", file);
    EXPECT_EQ(w->TreeView1->count(), 1 + 10000 * 11);
    EXPECT_EQ(childTexts(w->RootNode).size(), 10000);
    EXPECT_EQ(w->ListView1->smallIcon(*rowOf("cm_Delta")), 1);
    expectSavesReadBack({2});
}

TEST_F(HostileInput, InvalidUtf8AfterAByteOrderMarkComesBackByteForByte)
{
    // Lone continuation bytes, an overlong form and a cut-off sequence.
    const QByteArray captions[] = {"\x80\xBF", "\xC0\xAF", "caf\xC3"};
    QByteArray file = "\xEF\xBB\xBF";
    for (const QByteArray &caption : captions)
        file += "POPUP \"" + caption + "\"\r\n    MENUITEM \"" + caption
            + "\",cm_Alpha\r\nEND_POPUP\r\n";
    openBytes("broken.mnu", file);
    EXPECT_EQ(w->DocumentEncoding, (TextEncoding{1252, true}));
    EXPECT_EQ(childTexts(w->RootNode).size(), 3);
    expectSavesReadBack();
    EXPECT_EQ(readFile("saved-1.mnu"), file);
}

TEST_F(HostileInput, ACommandListOfTwoHundredThousandLinesLoads)
{
    QByteArray commands;
    commands.reserve(200000 * 40);
    for (int i = 0; i < 200000; ++i) {
        if (i % 1000 == 0)
            commands += "[____ Section " + QByteArray::number(i / 1000) + " ____]\r\n";
        else
            commands += "cm_Command" + QByteArray::number(i) + "=" + QByteArray::number(i + 1)
                + ";Command number " + QByteArray::number(i) + "\r\n";
    }
    w.reset();
    start(commands);
    ASSERT_EQ(w->ListView1->count(), 200000 - 200);
    // Sorted by name: "cm_Command1" before "cm_Command10".
    EXPECT_EQ(w->ListView1->cellText(*w->ListView1->row(1), 1), "cm_Command1");
    EXPECT_EQ(w->ListView1->cellText(*w->ListView1->row(2), 1), "cm_Command10");
    w->ListView1_ColumnClick(3);
    EXPECT_EQ(w->ListView1->cellText(*w->ListView1->row(1), 2), "2");

    openBytes(
        "many.mnu",
        "POPUP \"a\"\r\n    MENUITEM \"first\",cm_command1\r\n    MENUITEM \"last\",200000\r\n"
        "    MENUITEM \"hex\",$30D3F\r\nEND_POPUP\r\n");
    EXPECT_EQ(outline(),
              (QStringList{rootLine, "  menu a", "    command 2 first", "    command 200000 last",
                           "    command 199999 hex"}));
    expectSavesReadBack();
}

// Every input that fuzzing ever found a fault with, read against the command
// list the fuzzer reads them against.
TEST_F(HostileInput, MenusFoundByFuzzingReadBack)
{
    QFile sample(QStringLiteral(MENUVELL_FIXTURES "/../../examples/Totalcmd.inc"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    w.reset();
    start(sample.readAll());
    const QDir found(fixture("fuzz/menu_reader"));
    const QStringList names = found.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        openPath(found.filePath(name));
        EXPECT_TRUE(w->TreeView1->exists(w->SelectedNode));
        expectSavesReadBack({1, 2, 3}, name);
    }
}

} // namespace
