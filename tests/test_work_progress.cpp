#include "ListWindowFixture.h"
#include "controls/WorkProgress.h"
#include "core/History.h"
#include "shell/frmCheckMenu.h"
#include "shell/frmPreview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <tuple>

namespace {
// Sees each progress dialog as it is shown, and does what a test asks of it
// once the work under it next takes events.
class DialogWatch : public QObject
{
public:
    struct Seen
    {
        QString label;
        bool cancelButton = false;
        Qt::WindowModality modality = Qt::NonModal;
        QWidget *parent = nullptr;
        // The end of the bar as it was shown, and as it stood at its last move.
        int maximum = 0;
        // The bar's values, in the order the dialog showed them.
        std::vector<int> values;
    };
    std::vector<Seen> seen;
    std::function<void(QProgressDialog &)> then;

    DialogWatch() { qApp->installEventFilter(this); }
    ~DialogWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *dialog = qobject_cast<QProgressDialog *>(object);
        if (!dialog || event->type() != QEvent::Show)
            return false;
        seen.push_back({dialog->labelText(),
                        dialog->findChild<QPushButton *>() != nullptr,
                        dialog->windowModality(),
                        dialog->parentWidget(),
                        dialog->maximum(),
                        {}});
        if (auto *bar = dialog->findChild<QProgressBar *>())
            QObject::connect(bar, &QProgressBar::valueChanged, dialog,
                             [this, bar, at = seen.size() - 1](int value) {
                                 seen[at].values.push_back(value);
                                 seen[at].maximum = bar->maximum();
                             });
        if (then)
            QTimer::singleShot(0, dialog, [this, dialog] { then(*dialog); });
        return false;
    }
};

// Lines that each make an item: comments, so that the work is the reading and
// the writing themselves.
QByteArray manyItems(int count)
{
    QByteArray out;
    out.reserve(count * 8);
    for (int i = 0; i < count; ++i)
        out += ';' + QByteArray::number(i) + "\r\n";
    return out;
}

constexpr int overThreshold = int(WorkProgress::dialogThreshold) + 1;
} // namespace

class WorkProgressTest : public ListWindowTest
{
protected:
    void TearDown() override
    {
        BusyCursor::setDelay(BusyCursor::defaultDelay);
        WorkProgress::setUpdateInterval(WorkProgress::defaultUpdateInterval);
        ListWindowTest::TearDown();
    }

    void openFile(const QString &name, const QByteArray &bytes)
    {
        writeFile(name, bytes);
        if (w->Modified)
            prompts->messageAnswers.push_back(Prompts::No);
        prompts->fileAnswers.push_back(folder() + name);
        w->mnuFileOpen->trigger();
    }

    // Everything an Open replaces, as a user sees it and as the next commands find it.
    struct Document
    {
        QStringList lines, keys;
        std::map<QString, std::tuple<int, QRgb, QString>> marks;
        QString file, title, selected, current, undoText;
        std::optional<TreeControl::Colours> selectedColours, currentColours;
        std::vector<bool> expanded;
        bool modified = false, saveOK = false, startChecked = false;
        int codePage = 0, historyPosition = 0;
        qint32 keyCounter = 0;
        bool operator==(const Document &) const = default;
    };
    Document document()
    {
        Document d;
        if (const auto first = w->TreeView1->child(w->RootNode)) {
            w->IndentLevel = 0;
            w->WriteMenuLevel(*first, d.lines);
        }
        for (const QString &key : w->TreeView1->keysInOrder()) {
            d.keys << key;
            d.expanded.push_back(w->TreeView1->expanded(key).value_or(false));
        }
        w->ListView1->forEachRow([&](ListControl::RowId row) {
            d.marks[w->ListView1->cellText(row, 1).value_or(QString())]
                = {w->ListView1->smallIcon(row).value_or(0),
                   w->ListView1->textColour(row).value_or(QColor()).rgb(),
                   w->ListView1->key(row).value_or(QString())};
        });
        d.file = w->strMenuFile;
        d.title = w->windowTitle();
        d.selected = w->SelectedNode;
        d.current = w->CurrentMenu;
        d.selectedColours = w->TreeView1->colours(w->SelectedNode);
        d.currentColours = w->TreeView1->colours(w->CurrentMenu);
        d.undoText = w->mnuEditUndo->text();
        d.modified = w->Modified;
        d.saveOK = w->SaveOK;
        d.startChecked = w->mnuEditInsStart->isChecked();
        d.codePage = w->DocumentEncoding.codePage;
        d.historyPosition = w->history().position();
        d.keyCounter = w->KeyCounter;
        return d;
    }
};

TEST_F(WorkProgressTest, OnlyAnOpenOfMoreLinesThanTheThresholdShowsAProgressDialog)
{
    struct Case
    {
        int lines;
        bool dialog;
    };
    for (const Case c :
         {Case{int(WorkProgress::dialogThreshold), false}, Case{overThreshold, true}}) {
        SCOPED_TRACE(c.lines);
        DialogWatch watch;
        openFile(QStringLiteral("big.mnu"), manyItems(c.lines));
        EXPECT_EQ(childTexts(w->RootNode).size(), c.lines);
        EXPECT_FALSE(w->Modified);
        ASSERT_EQ(watch.seen.size(), c.dialog ? 1u : 0u);
        if (!c.dialog)
            continue;
        EXPECT_EQ(watch.seen[0].label, "Opening big.mnu...");
        EXPECT_TRUE(watch.seen[0].cancelButton);
        EXPECT_EQ(watch.seen[0].modality, Qt::WindowModal);
        EXPECT_EQ(watch.seen[0].parent, w.get());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(WorkProgressTest, WhatFollowsALargeOpenSeesTheWholeMenuOnceItIsRead)
{
    w->mnuViewPreview->trigger();
    ASSERT_NE(w->previewWindow(), nullptr);
    DialogWatch watch;
    openFile(QStringLiteral("big.mnu"),
             "POPUP \"&Big\"\r\n" + manyItems(overThreshold)
                 + "END_POPUP\r\nPOPUP \"&Files\"\r\n    MENUITEM \"&Alpha\",cm_Alpha\r\n"
                   "    MENUITEM \"&Again\",cm_Beta\r\nEND_POPUP\r\n");
    ASSERT_EQ(watch.seen.size(), 1u);
    const QString files = nodeByText(QStringLiteral("&Files"));
    const std::vector<QString> items = w->TreeView1->childKeys(files);
    ASSERT_EQ(items.size(), 2u);
    // What follows comes at its timer's next beat after the work, which one
    // round of events may not reach.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !w->TreeView1->warning(items[1]).value_or(QString()).isEmpty()
            && w->previewWindow()->bar()->actions().size() == 2;
    }));
    EXPECT_EQ(w->TreeView1->warning(items[0]),
              "The access key \"A\" is also used by \"&Again\" in the same menu");
    EXPECT_EQ(w->TreeView1->warning(items[1]),
              "The access key \"A\" is also used by \"&Alpha\" in the same menu");
    QStringList bar;
    for (const QAction *a : w->previewWindow()->bar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&Big", "&Files"}));
}

TEST_F(WorkProgressTest, CancellingAnOpenLeavesTheDocumentAsItWas)
{
    QFile fixture(QStringLiteral(MENUVELL_FIXTURES "/undo.mnu"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    openFile(QStringLiteral("undo.mnu"), fixture.readAll());
    // Edited, in another code page, with a menu open and another item selected.
    const QString net = nodeByText(QStringLiteral("&Net"));
    w->TreeView1->setExpanded(net, true);
    ::clickNode(w->TreeView1, nodeByText(QStringLiteral("Alpha again")));
    const QStringList unedited = document().lines;
    w->mnuEditAddMenu->trigger();
    w->mnuFileSaveIn_Click(65001);
    const Document before = document();
    ASSERT_TRUE(before.modified);
    ASSERT_GT(before.historyPosition, 0);

    DialogWatch watch;
    watch.then = [](QProgressDialog &dialog) {
        ASSERT_NE(dialog.findChild<QPushButton *>(), nullptr);
        dialog.findChild<QPushButton *>()->click();
    };
    // Save changes? No: the edits stay in the document, unsaved.
    prompts->messageAnswers.push_back(Prompts::No);
    writeFile(QStringLiteral("big.mnu"), manyItems(overThreshold));
    prompts->fileAnswers.push_back(folder() + "big.mnu");
    w->mnuFileOpen->trigger();
    ASSERT_EQ(watch.seen.size(), 1u);
    EXPECT_EQ(document(), before);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The edit is still the one Undo takes back.
    w->mnuEditUndo->trigger();
    EXPECT_EQ(document().lines, unedited);
    EXPECT_EQ(w->mnuEditUndo->text(), "Undo");
    prompts->expectDrained();
}

TEST_F(WorkProgressTest, WhileABigOpenWorksTheWindowStillShowsTheDocumentAsItStood)
{
    openFile(QStringLiteral("small.mnu"),
             "POPUP \"&Files\"\r\n    MENUITEM \"&Alpha\",cm_Alpha\r\nEND_POPUP\r\n");
    // With the focus out of the window's views, the dialog coming up changes
    // nothing in the window's picture.
    w->TreeView1->widget()->clearFocus();
    w->ListView1->widget()->clearFocus();
    QCoreApplication::processEvents();
    // The selected row may be drawn in the look of a row under the mouse
    // before, and is not while the window's input is blocked: it is left out.
    QTreeView *tree = w->TreeView1->widget();
    const QRect row = tree->visualRect(w->TreeView1->modelIndex(w->SelectedNode));
    const QRect selected(tree->viewport()->mapTo(w.get(), QPoint(0, row.top())),
                         QSize(tree->viewport()->width(), row.height()));
    auto picture = [&] {
        QImage image = w->grab().toImage();
        QPainter(&image).fillRect(selected, Qt::black);
        return image;
    };
    const QImage before = picture();
    // The window's picture at the bar's first move, well inside the work, with
    // the tree hidden for its bulk change and the half-made menu in it.
    WorkProgress::setUpdateInterval(std::chrono::milliseconds(0));
    QImage during;
    DialogWatch watch;
    watch.then = [&](QProgressDialog &dialog) {
        QObject::connect(dialog.findChild<QProgressBar *>(), &QProgressBar::valueChanged, &dialog,
                         [&](int value) {
                             if (value > 0 && during.isNull())
                                 during = picture();
                         });
    };
    openFile(QStringLiteral("big.mnu"), manyItems(overThreshold));
    ASSERT_EQ(watch.seen.size(), 1u);
    ASSERT_FALSE(during.isNull());
    before.save("/tmp/b.png");
    during.save("/tmp/d.png");
    EXPECT_TRUE(during == before);
    // Once the work is done, the new menu is drawn.
    QCoreApplication::processEvents();
    EXPECT_FALSE(picture() == before);
}

TEST_F(WorkProgressTest, AfterACancelledOpenASaveStillKeepsTheUnchangedLinesOfTheMenu)
{
    w->mnuFileKeepLines->setChecked(true);
    // Laid out as no save writes it.
    const QByteArray laidOut = "  POPUP \"&Files\"\r\n\tMENUITEM   SEPARATOR\r\n\r\n"
                               "      ; a note\r\n END_POPUP \r\n; the end";
    openFile(QStringLiteral("laid out.mnu"), laidOut);
    DialogWatch watch;
    watch.then = [](QProgressDialog &dialog) {
        ASSERT_NE(dialog.findChild<QPushButton *>(), nullptr);
        dialog.findChild<QPushButton *>()->click();
    };
    writeFile(QStringLiteral("big.mnu"), manyItems(overThreshold));
    prompts->fileAnswers.push_back(folder() + "big.mnu");
    w->mnuFileOpen->trigger();
    ASSERT_EQ(watch.seen.size(), 1u);
    ASSERT_EQ(w->strMenuFile, folder() + "laid out.mnu");
    w->mnuFileSave->trigger();
    EXPECT_EQ(readFile(QStringLiteral("laid out.mnu")).toStdString(), laidOut.toStdString());
    prompts->expectDrained();
}

TEST_F(WorkProgressTest, PasteItsUndoRedoAndSaveShowADialogThatCannotBeCancelled)
{
    QGuiApplication::clipboard()->setText(QString::fromLatin1(manyItems(overThreshold)));
    DialogWatch watch;
    // Escape, which cancels a dialog, must not hand the window its input back halfway.
    std::vector<bool> shownAfterEscape;
    watch.then = [&](QProgressDialog &dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        shownAfterEscape.push_back(dialog.isVisible());
    };
    // Hidden, as a shown tree lays out its rows again after each one an undo takes away.
    w->hide();
    // After the last item of the top level.
    ::clickNode(w->TreeView1, *w->TreeView1->lastSibling(*w->TreeView1->child(w->RootNode)));
    const int items = w->TreeView1->count();
    w->mnuEditPaste->trigger();
    EXPECT_EQ(w->TreeView1->count(), items + overThreshold);
    w->mnuEditUndo->trigger();
    EXPECT_EQ(w->TreeView1->count(), items);
    w->mnuEditRedo->trigger();
    EXPECT_EQ(w->TreeView1->count(), items + overThreshold);
    prompts->fileAnswers.push_back(folder() + "big.mnu");
    w->mnuFileSave->trigger();
    EXPECT_TRUE(
        readFile(QStringLiteral("big.mnu")).contains(';' + QByteArray::number(overThreshold - 1)));

    ASSERT_EQ(watch.seen.size(), 4u);
    const char *const labels[] = {"Pasting...", "Undoing...", "Redoing...", "Saving big.mnu..."};
    for (size_t i = 0; i < watch.seen.size(); ++i) {
        SCOPED_TRACE(labels[i]);
        EXPECT_EQ(watch.seen[i].label, labels[i]);
        EXPECT_FALSE(watch.seen[i].cancelButton);
        EXPECT_EQ(watch.seen[i].modality, Qt::WindowModal);
    }
    EXPECT_EQ(shownAfterEscape, std::vector<bool>(4, true));
    prompts->expectDrained();
}

TEST_F(WorkProgressTest, TheBusyCursorShowsWhileACommandWorksAndGoesWhenItEndsOrFails)
{
    BusyCursor::setDelay(std::chrono::milliseconds(0));
    QGuiApplication::clipboard()->setText(QString::fromLatin1(manyItems(5000)));
    int changes = 0, busy = 0;
    bool fail = false, thrown = false;
    const auto watch = QObject::connect(w->TreeView1, &TreeControl::changed, [&](const auto &) {
        busy += QGuiApplication::overrideCursor()
            && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        if (fail && !thrown && ++changes == 4000) {
            thrown = true;
            throw std::bad_alloc();
        }
    });

    w->mnuEditPaste->trigger();
    EXPECT_GT(busy, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A paste cut short is taken back, and the cursor goes with it.
    const QStringList before = childTexts(w->RootNode);
    busy = 0;
    fail = true;
    prompts->messageAnswers = {Prompts::Ok};
    QObject context;
    QMetaObject::invokeMethod(
        &context, [this] { w->mnuEditPaste_Click(); }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    QObject::disconnect(watch);
    EXPECT_TRUE(thrown);
    EXPECT_GT(busy, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(childTexts(w->RootNode), before);
    ASSERT_EQ(prompts->messages().size(), 1u);
    prompts->expectDrained();
}

TEST_F(WorkProgressTest, APromptShowsTheNormalCursorAndItsWaitIsNotTheCommands)
{
    const BusyCursor command;
    BusyCursor::check();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    BusyCursor::setDelay(std::chrono::milliseconds(0));
    BusyCursor::check();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    BusyCursor::setDelay(std::chrono::hours(1));
    {
        const BusyCursor::Paused forUser;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    // The clock starts again after the prompt: not shown until the delay has passed anew.
    BusyCursor::check();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

namespace {
bool waitCursorShown()
{
    return QGuiApplication::overrideCursor()
        && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

// Notes whether the wait cursor was up whenever the window showed a change:
// the tree's and the list's rows, a menu opened, a window shown, a message.
class CursorWatch : public QObject
{
public:
    bool seen = false;

    explicit CursorWatch(frmMain &w)
    {
        qApp->installEventFilter(this);
        auto note = [this] { seen = seen || waitCursorShown(); };
        QObject::connect(w.TreeView1, &TreeControl::changed, this, note);
        QObject::connect(w.TreeView1->widget(), &QTreeView::expanded, this, note);
        for (const QAbstractItemModel *model :
             {w.TreeView1->widget()->model(), w.ListView1->widget()->model()}) {
            QObject::connect(model, &QAbstractItemModel::dataChanged, this, note);
            QObject::connect(model, &QAbstractItemModel::modelReset, this, note);
            QObject::connect(model, &QAbstractItemModel::layoutChanged, this, note);
        }
    }
    ~CursorWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            seen = seen || waitCursorShown();
        return false;
    }
};

// Scripted prompts that also note the cursor when a message comes up.
class CursorNotingPrompts : public ScriptedPrompts
{
public:
    bool busyAtMessage = false;
    Answer message(const QString &text, Buttons buttons, Icon icon, const QString &title) override
    {
        busyAtMessage = busyAtMessage || waitCursorShown();
        return ScriptedPrompts::message(text, buttons, icon, title);
    }
};

// A list and a menu large enough that every command over them looks at the
// clock a few times: a menu of menus holding most items, and more items beside
// it on the top level, each caption's access key clashing with the next.
constexpr int manyCommands = 3000;
QByteArray manyCommandsList()
{
    QByteArray out = "[___ Commands ___]\r\n";
    for (int i = 0; i < manyCommands; ++i)
        out += "cm_Command" + QByteArray::number(i) + '=' + QByteArray::number(1000 + i)
            + ";Description " + QByteArray::number((i * 7919) % manyCommands) + "\r\n";
    return out;
}
QByteArray manyCommandsMenu()
{
    auto item = [](int i) {
        return "MENUITEM \"Item &" + QByteArray::number(i) + "\",cm_Command"
            + QByteArray::number(i % manyCommands) + "\r\n";
    };
    QByteArray out = "POPUP \"&Whole\"\r\n";
    for (int menu = 0; menu < 150; ++menu) {
        out += "POPUP \"Menu " + QByteArray::number(menu) + "\"\r\n";
        for (int i = 0; i < 20; ++i)
            out += item(menu * 20 + i);
        out += "END_POPUP\r\n";
    }
    out += "END_POPUP\r\n";
    for (int i = 0; i < 1500; ++i)
        out += item(i);
    return out;
}
} // namespace

TEST_F(WorkProgressTest, EveryLongCommandShowsTheBusyCursorWhileItWorksAndNotAfter)
{
    PromptsScopeOf<CursorNotingPrompts> noting;
    startWith(manyCommandsList());
    writeFile(QStringLiteral("many.mnu"), manyCommandsMenu());
    noting->fileAnswers.push_back(folder() + "many.mnu");
    w->mnuFileOpen->trigger();
    ASSERT_EQ(w->TreeView1->childKeys(w->RootNode).size(), 1501u);
    const QString whole = nodeByText(QStringLiteral("&Whole"));
    // Shown at the first look at the clock, which every command below reaches.
    BusyCursor::setDelay(std::chrono::milliseconds(0));
    QHeaderView *header = w->ListView1->widget()->horizontalHeader();
    // Keys go where the user's would, to the tree in the active window.
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w->TreeView1->widget(), key, modifiers);
    };

    struct Case
    {
        const char *command;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"Sorted List, off", [&] { w->mnuViewSortList->trigger(); }},
        {"Sorted List, on", [&] { w->mnuViewSortList->trigger(); }},
        {"a click on the Description header",
         [&] {
             QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                               QPoint(header->sectionViewportPosition(0) + 5, 5));
         }},
        {"loading the list at the first activation",
         [&] {
             w->ListView1->clear();
             w->Form_Activate();
         }},
        {"Statistics",
         [&] {
             noting->messageAnswers.push_back(Prompts::Ok);
             w->mnuFileStatistics->trigger();
         }},
        // Found in the whole menu's last submenu, from the top: keys as the user presses them.
        {"Find in the menu, by Ctrl+Shift+E",
         [&] {
             ::clickNode(w->TreeView1, w->RootNode);
             noting->inputAnswers.push_back(QStringLiteral("cm_Command2999"));
             press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
         }},
        {"Find Next, by F3",
         [&] {
             // Found again, its menu opened again.
             w->TreeView1->setExpanded(w->TreeView1->parent(w->SelectedNode).value_or(QString()),
                                       false);
             ::clickNode(w->TreeView1, w->RootNode);
             press(Qt::Key_F3, {});
         }},
        {"Check Menu", [&] { w->mnuFileCheckMenu->trigger(); }},
        {"Expand All Menus", [&] { w->mnuViewExpandAll->trigger(); }},
        {"Delete of a menu of 3,150 items",
         [&] {
             ::clickNode(w->TreeView1, nodeByText(QStringLiteral("&Whole")));
             noting->messageAnswers.push_back(Prompts::Yes);
             w->mnuEditDelete->trigger();
         }},
        {"its Undo", [&] { w->mnuEditUndo->trigger(); }},
        {"its Redo", [&] { w->mnuEditRedo->trigger(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        CursorWatch watch(*w);
        noting->busyAtMessage = false;
        c.run();
        EXPECT_TRUE(watch.seen || noting->busyAtMessage);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_FALSE(w->TreeView1->exists(whole));
    if (w->checkMenuWindow())
        w->checkMenuWindow()->close();
    noting->expectDrained();
}

TEST_F(WorkProgressTest, TheBarOfABigUndoAndRedoRisesSteadilyAndTheHalfMadeDocumentIsNeverDrawn)
{
    startWith(manyCommandsList());
    // A menu of more items than the threshold whose commands every row of the
    // list stands for: its delete unmarks the rows, its Undo marks them again.
    QByteArray big = "POPUP \"&Big\"\r\n";
    for (int i = 0; i < overThreshold; ++i)
        big += "MENUITEM \"Item " + QByteArray::number(i) + "\",cm_Command"
            + QByteArray::number(i % manyCommands) + "\r\n";
    openFile(QStringLiteral("big.mnu"), big + "END_POPUP\r\n");
    ::clickNode(w->TreeView1, nodeByText(QStringLiteral("&Big")));
    prompts->messageAnswers.push_back(Prompts::Yes);
    w->mnuEditDelete->trigger();
    ASSERT_EQ(w->TreeView1->count(), 1);

    // The dialog shows every look at the clock, a thousand lines apart.
    WorkProgress::setUpdateInterval(std::chrono::milliseconds(0));
    DialogWatch watch;
    // Paints of the tree and the list once the work is under way, and after it.
    struct Paints : QObject
    {
        DialogWatch &watch;
        int whileWorking = 0, after = 0;
        explicit Paints(DialogWatch &w)
            : watch(w)
        {
        }
        // Adds one to the first count while the work is under way, else to the second.
        void note(int &whileWorkingCount, int &afterCount) const
        {
            if (!WorkProgress::underWay())
                ++afterCount;
            // The window as it stood is drawn once as the dialog comes up.
            else if (!watch.seen.empty() && !watch.seen.back().values.empty()
                     && watch.seen.back().values.back() > 0)
                ++whileWorkingCount;
        }
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                note(whileWorking, after);
            return false;
        }
    } paints(watch);
    const std::vector<QWidget *> drawn
        = {w->TreeView1->widget()->viewport(), w->ListView1->widget()->viewport()};
    for (QWidget *part : drawn)
        part->installEventFilter(&paints);
    // The list's view hears of its marked rows once, when the work is done,
    // not again and again while the dialog takes events.
    int rowsToldWhileWorking = 0, rowsToldAfter = 0;
    QObject::connect(w->ListView1->widget()->model(), &QAbstractItemModel::dataChanged, &paints,
                     [&] { paints.note(rowsToldWhileWorking, rowsToldAfter); });
    // A timer that fires at each turn of events the dialog takes: the bar
    // moves at every one of them, as no part of the work stands it still.
    int turns = 0;
    std::vector<int> turnsAtMove;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] { ++turns; });
    turn.start();
    // From the dialog's first turn to the end of the work.
    watch.then = [&](QProgressDialog &shown) {
        turnsAtMove.push_back(turns);
        QObject::connect(shown.findChild<QProgressBar *>(), &QProgressBar::valueChanged, &shown,
                         [&] { turnsAtMove.push_back(turns); });
    };
    for (QAction *command : {w->mnuEditUndo, w->mnuEditRedo}) {
        SCOPED_TRACE(command->text().toStdString());
        watch.seen.clear();
        paints.whileWorking = paints.after = 0;
        rowsToldWhileWorking = rowsToldAfter = 0;
        turnsAtMove.clear();
        command->trigger();
        turnsAtMove.push_back(turns);
        ASSERT_EQ(watch.seen.size(), 1u);
        const DialogWatch::Seen &dialog = watch.seen[0];
        EXPECT_EQ(dialog.label, command == w->mnuEditUndo ? "Undoing..." : "Redoing...");
        // One change of 100,002 nodes: the bar goes up about a look's worth
        // of lines at a time, never backwards, and reaches its end.
        ASSERT_GT(dialog.values.size(), 50u);
        EXPECT_TRUE(std::is_sorted(dialog.values.begin(), dialog.values.end()));
        for (size_t i = 1; i < dialog.values.size(); ++i)
            EXPECT_LE(dialog.values[i] - dialog.values[i - 1], 2048) << "at " << i;
        EXPECT_GE(dialog.values.back(), dialog.maximum - 2048);
        ASSERT_GT(turnsAtMove.size(), 50u);
        // A look at the clock is a turn or two: a few looks may pass between
        // moves where one part of the work ends and the next begins, never a
        // stretch of the work (a subtree's records took a hundred before).
        for (size_t i = 1; i < turnsAtMove.size(); ++i)
            EXPECT_LE(turnsAtMove[i] - turnsAtMove[i - 1], 8) << "at " << i;
        EXPECT_EQ(paints.whileWorking, 0);
        EXPECT_EQ(rowsToldWhileWorking, 0);
        // Drawn again once the work is done, the rows' new marks with it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return paints.after > 0 && rowsToldAfter > 0; }));
    }
    EXPECT_EQ(w->TreeView1->count(), 1);
    for (QWidget *part : drawn)
        part->removeEventFilter(&paints);
    prompts->expectDrained();
}
