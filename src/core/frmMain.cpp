/*
 * Builds the main window and steers it from start to close. The constructor creates the controls,
 * then the menus and connections that refer to them, and ends with Form_Load, which sets up the
 * default document. The command list is loaded later, on the first activation, and a file named at
 * the start is opened after that; further activations check the file on disk instead.
 * m_loadingList, m_closed and m_shownOnce keep activations that arrive during a load, after
 * closing or on a repeated show from starting work twice or too late.
 */
#include "core/frmMain.h"
#include "controls/ViewAccessibility.h"

#include "catalogue/CommandIndex.h"
#include "controls/MySplitter.h"
#include "controls/Prompts.h"
#include "controls/ToolbarControl.h"
#include "controls/TranslatedTexts.h"
#include "controls/Twips.h"
#include "controls/WorkProgress.h"
#include "core/History.h"
#include "rules/NodeKey.h"
#include "rules/Platform.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>
#include <QTimer>

namespace {
// The captions do more than label the buttons. "Save" is the key that Form_Load and
// Toolbar1_ButtonMenuClick use, and retranslateUi takes each key as the source text of a tooltip.
// The thirteen captioned entries stand in the same order as the pictures in toolbarImages, so a
// new button needs its picture at the same place there.
const QString mainButtonList
    = QStringLiteral("0New,0Open,5Save,3,0Add Menu,0Add Submenu,0Add "
                     "Separator,3,0Delete,0Rename,3,0Move Up,0Move Down,0Move To...,3,"
                     "0Definition,3,1Sort Command List");

QStringList resourcePaths(const char *folder, std::initializer_list<const char *> names)
{
    QStringList paths;
    for (const char *name : names)
        paths << QStringLiteral(":/%1/%2.svg").arg(QLatin1String(folder), QLatin1String(name));
    return paths;
}

const std::initializer_list<const char *> treeImageKeys{
    "root",      "closedmenu", "openedmenu", "command", "separator",
    "startmenu", "helpbreak",  "unresolved", "comment", "warning"};

// Only marked for translation here. The text is looked up by tr in Form_Load and again in
// retranslateUi, so that a change of language reaches the headings.
const char *const columnCaptions[]
    = {QT_TRANSLATE_NOOP("frmMain", "Description"), QT_TRANSLATE_NOOP("frmMain", "Command"),
       QT_TRANSLATE_NOOP("frmMain", "Code")};

ImageList treeImages()
{
    ImageList list = ImageList::fromResources(resourcePaths("tree", treeImageKeys));
    // Picture numbers start at 1, so the counter is raised before it is used.
    int n = 0;
    for (const char *key : treeImageKeys)
        list.setKey(++n, QLatin1String(key));
    return list;
}

ImageList listImages()
{
    return ImageList::fromResources(resourcePaths(
        "list", {"inmenu", "notinmenu", "sortup", "sortdown", "userinmenu", "usernotinmenu"}));
}

ImageList toolbarImages()
{
    // In the order of the toolbar's image-bearing entries; keys come from Creat_Toolbar.
    return ImageList::fromResources(
        resourcePaths("toolbar",
                      {"new", "open", "save", "addmenu", "addsubmenu", "addseparator", "delete",
                       "rename", "moveup", "movedown", "moveto", "definition", "sortlist"}));
}
} // namespace

frmMain::frmMain()
    : ImageList1(treeImages())
    , ImageList2(toolbarImages())
    , ImageList3(listImages())
{
    setWindowIcon(ImageList::picture(QStringLiteral(":/menuvell.svg")));
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    Toolbar1 = new ToolbarControl(client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Picture1 = new QWidget(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Frame1 = new QFrame(Picture1);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    TreeView1 = new TreeControl(Picture1);
    // The control gets the address of the member, so the list has to outlive it; the destructor
    // sees to that.
    TreeView1->setImageList(&ImageList1);
    ListView1 = new ListControl(Picture1);
    ListView1->setImageList(&ImageList3);
    // Needs ListView1, so it comes after the list control is made.
    m_commands = std::make_unique<CommandIndex>(*ListView1);
    // Has to exist before buildMenus, which attaches the Undo and Redo entries to it.
    m_history = std::make_unique<History>(*this);
    buildMenus();
    connectControls();
    attachMenuWarnings();
    buildFilterBox();
    setGeometry(twips::toPixels(180), twips::toPixels(990), twips::toPixels(11550),
                twips::toPixels(7380));
    Form_Load();
    setUpAccessibility();
}

frmMain::~frmMain()
{
    // The controls use the image lists, which are members: take the widgets
    // down while the pictures still exist.
    m_splitter.reset();
    delete centralWidget();
    // The help window stands on its own on the desktop, but it belongs to this window.
    delete m_help;
}

MySplitter &frmMain::PaneSplitter()
{
    // Made on first use, which is in Form_Load.
    if (!m_splitter)
        m_splitter = std::make_unique<MySplitter>();
    return *m_splitter;
}

CommandIndex &frmMain::Commands()
{
    return *m_commands;
}

// Makes every menu entry in the order it is shown. A key given to two entries that are active
// together would start neither of them, as Qt treats it as ambiguous, so check the whole method
// before giving out a new shortcut.
void frmMain::buildMenus()
{
    auto titled = [](QMenu *menu, const char *title) {
        translated::setTitle(menu, "frmMain", title);
        return menu;
    };
    // Makes an entry without text and lets translated set the caption, so that
    // translated::retranslate can set it again later. The handler is a member function without
    // arguments.
    auto action
        = [this](QMenu *menu, const char *caption, const QKeySequence &shortcut, auto handler) {
              QAction *a = menu->addAction(QString());
              translated::setText(a, "frmMain", caption);
              if (!shortcut.isEmpty())
                  a->setShortcut(shortcut);
              // Whether the entry is checkable is asked at the click, not here: several entries
              // are made checkable only after they have been connected.
              connect(a, &QAction::triggered, this, [this, a, handler] {
                  const BusyCursor busy;
                  // Qt flips a check mark before it reports the click; the handlers
                  // decide the new state themselves, from the one the user saw.
                  if (a->isCheckable()) {
                      // Blocked so that putting the mark back sends out no toggled signal of its
                      // own.
                      const QSignalBlocker block(a);
                      a->setChecked(!a->isChecked());
                  }
                  (this->*handler)();
              });
              return a;
          };
    mnuFile = titled(menuBar()->addMenu(QString()), QT_TR_NOOP("&File"));
    mnuFileNew = action(mnuFile, QT_TR_NOOP("&New"), QKeySequence(QStringLiteral("Ctrl+N")),
                        &frmMain::mnuFileNew_Click);
    mnuFileOpen = action(mnuFile, QT_TR_NOOP("&Open..."), QKeySequence(QStringLiteral("Ctrl+O")),
                         &frmMain::mnuFileOpen_Click);
    mnuFileSave = action(mnuFile, QT_TR_NOOP("&Save"), QKeySequence(QStringLiteral("Ctrl+S")),
                         &frmMain::mnuFileSave_Click);
    mnuFileSaveAs
        = action(mnuFile, QT_TR_NOOP("Save &As..."), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
                 &frmMain::mnuFileSaveAs_Click);
    mnuFileRecent = titled(mnuFile->addMenu(QString()), QT_TR_NOOP("&Recent Files"));
    mnuFileRecentClear = action(mnuFileRecent, QT_TR_NOOP("&Clear List"), QKeySequence(),
                                &frmMain::mnuFileRecentClear_Click);
    // Needs both the submenu and its Clear entry, since the paths are inserted before that entry.
    fillRecentMenu();
    buildCodePageMenu();
    // Another running copy may have changed the list since.
    connect(mnuFile, &QMenu::aboutToShow, this, &frmMain::fillRecentMenu);
    mnuFile->addSeparator();
    mnuFileStatistics = action(mnuFile, QT_TR_NOOP("S&tatistics"), QKeySequence(),
                               &frmMain::mnuFileStatistics_Click);
    mnuFileCheckMenu = action(mnuFile, QT_TR_NOOP("C&heck Menu..."), QKeySequence(),
                              &frmMain::mnuFileCheckMenu_Click);
    mnuFileLoadUserCommands = action(mnuFile, QT_TR_NOOP("&Load User Commands..."), QKeySequence(),
                                     &frmMain::mnuFileLoadUserCommands_Click);
    mnuFile->addSeparator();
    mnuFileExit = action(mnuFile, QT_TR_NOOP("E&xit"), QKeySequence(QStringLiteral("Ctrl+Q")),
                         &frmMain::mnuFileExit_Click);

    mnuedit = titled(menuBar()->addMenu(QString()), QT_TR_NOOP("&Edit"));
    // No access keys: every letter of both words is one of this menu's already.
    mnuEditUndo = action(mnuedit, QT_TR_NOOP("Undo"), QKeySequence(QStringLiteral("Ctrl+Z")),
                         &frmMain::mnuEditUndo_Click);
    // Ctrl+Y, a common key for Redo, belongs to Move Down in this menu.
    mnuEditRedo = action(mnuedit, QT_TR_NOOP("Redo"), QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                         &frmMain::mnuEditRedo_Click);
    // The history gets the two entries here, so both must already exist.
    history().attach(mnuEditUndo, mnuEditRedo);
    mnuedit->addSeparator();
    mnuEditAddMenu = action(mnuedit, QT_TR_NOOP("Add &Menu"),
                            QKeySequence(QStringLiteral("Ctrl+F")), &frmMain::mnuEditAddMenu_Click);
    mnuEditAddSubMenu
        = action(mnuedit, QT_TR_NOOP("Add &Submenu"), QKeySequence(QStringLiteral("Ctrl+G")),
                 &frmMain::mnuEditAddSubMenu_Click);
    mnuEditAddseparator
        = action(mnuedit, QT_TR_NOOP("Add Se&parator"), QKeySequence(QStringLiteral("Ctrl+H")),
                 &frmMain::mnuEditAddseparator_Click);
    mnueditRepeat = action(mnuedit, QT_TR_NOOP("R&epeat"), QKeySequence(QStringLiteral("Ctrl+C")),
                           &frmMain::mnueditRepeat_Click);
    mnuedit->addSeparator();
    mnuEditInsStart
        = action(mnuedit, QT_TR_NOOP("S&tart menu"), QKeySequence(QStringLiteral("Ctrl+J")),
                 &frmMain::mnuEditInsStart_Click);
    mnuEditInsbreak
        = action(mnuedit, QT_TR_NOOP("&Help Break"), QKeySequence(QStringLiteral("Ctrl+K")),
                 &frmMain::mnuEditInsbreak_Click);
    mnuedit->addSeparator();
    mnuEditCut = action(mnuedit, QT_TR_NOOP("&Cut"), QKeySequence(), &frmMain::mnuEditCut_Click);
    mnuEditCopy = action(mnuedit, QT_TR_NOOP("Cop&y"), QKeySequence(), &frmMain::mnuEditCopy_Click);
    mnuEditPaste
        = action(mnuedit, QT_TR_NOOP("P&aste"), QKeySequence(), &frmMain::mnuEditPaste_Click);
    // The menu shows the first key of each; the second is the classic one.
    mnuEditCut->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+X")), QKeySequence(QStringLiteral("Shift+Del"))});
    mnuEditCopy->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+C")), QKeySequence(QStringLiteral("Ctrl+Ins"))});
    mnuEditPaste->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+V")), QKeySequence(QStringLiteral("Shift+Ins"))});
    mnuEditDelete = action(mnuedit, QT_TR_NOOP("&Delete"), QKeySequence(Qt::Key_Delete),
                           &frmMain::mnuEditDelete_Click);
    mnuEditRename = action(mnuedit, QT_TR_NOOP("&Rename"), QKeySequence(QStringLiteral("Ctrl+R")),
                           &frmMain::mnuEditRename_Click);
    // F2 renames too; the menu shows Ctrl+R, the first of the two.
    mnuEditRename->setShortcuts({QKeySequence(QStringLiteral("Ctrl+R")), QKeySequence(Qt::Key_F2)});
    mnuedit->addSeparator();
    mnuEditMoveUp = action(mnuedit, QT_TR_NOOP("Move &Up"), QKeySequence(QStringLiteral("Ctrl+U")),
                           &frmMain::mnuEditMoveUp_Click);
    mnuEditMoveDown
        = action(mnuedit, QT_TR_NOOP("Move Dow&n"), QKeySequence(QStringLiteral("Ctrl+Y")),
                 &frmMain::mnuEditMoveDown_Click);
    mnuEditMoveTo = action(mnuedit, QT_TR_NOOP("Move T&o..."),
                           QKeySequence(QStringLiteral("Ctrl+T")), &frmMain::mnuEditMoveTo_Click);
    mnuedit->addSeparator();
    mnuEditDefinition
        = action(mnuedit, QT_TR_NOOP("De&finition"), QKeySequence(QStringLiteral("Ctrl+D")),
                 &frmMain::mnuEditDefinition_Click);
    mnuEditFindInMenu
        = action(mnuedit, QT_TR_NOOP("F&ind in Menu..."),
                 QKeySequence(QStringLiteral("Ctrl+Shift+E")), &frmMain::mnuEditFindInMenu_Click);
    // The check marks are the document's marker flags; the design starts them off.
    mnuEditInsStart->setCheckable(true);
    mnuEditInsbreak->setCheckable(true);

    mnuView = titled(menuBar()->addMenu(QString()), QT_TR_NOOP("&View"));
    mnuViewToolbar
        = action(mnuView, QT_TR_NOOP("&Toolbar"), QKeySequence(), &frmMain::mnuViewToolbar_Click);
    mnuView->addSeparator();
    mnuViewVerticalPanels = action(mnuView, QT_TR_NOOP("&Vertical Panels"), QKeySequence(),
                                   &frmMain::mnuViewVerticalPanels_Click);
    mnuViewSwapPanels = action(mnuView, QT_TR_NOOP("&Swap Panels"), QKeySequence(),
                               &frmMain::mnuViewSwapPanels_Click);
    mnuView->addSeparator();
    mnuViewExpandAll = action(mnuView, QT_TR_NOOP("&Expand All Menus"), QKeySequence(),
                              &frmMain::mnuViewExpandAll_Click);
    mnuViewSortList = action(mnuView, QT_TR_NOOP("Sorted &List"), QKeySequence(),
                             &frmMain::mnuViewSortList_Click);
    mnuViewFilterCommands
        = action(mnuView, QT_TR_NOOP("&Filter Commands"), QKeySequence(QStringLiteral("Ctrl+E")),
                 &frmMain::mnuViewFilterCommands_Click);
    // Replaces the single key set above by two. Plain Ctrl+F is not free, as it belongs to Add
    // Menu.
    mnuViewFilterCommands->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+E")), QKeySequence(QStringLiteral("Ctrl+Shift+F"))});
    mnuViewPreview = action(mnuView, QT_TR_NOOP("&Preview Menu"),
                            QKeySequence(QStringLiteral("F9")), &frmMain::mnuViewPreview_Click);
    mnuViewPreview->setCheckable(true);
    mnuView->addSeparator();
    mnuViewOptions = action(mnuView, QT_TR_NOOP("&Options..."), QKeySequence(),
                            &frmMain::mnuViewOptions_Click);
    for (QAction *a : {mnuViewToolbar, mnuViewVerticalPanels, mnuViewSortList})
        a->setCheckable(true);
    // These two marks are set directly, without running the handlers. Sorted List stays unchecked
    // until Form_Load calls its handler.
    mnuViewToolbar->setChecked(true);
    mnuViewVerticalPanels->setChecked(true);

    mnuHelp = titled(menuBar()->addMenu(QString()), QT_TR_NOOP("&Help"));
    mnuHelpHelpTopics = action(mnuHelp, QT_TR_NOOP("Help &Topics"), QKeySequence(Qt::Key_F1),
                               &frmMain::mnuHelpHelpTopics_Click);
    mnuHelp->addSeparator();
    mnuHelpAbout
        = action(mnuHelp, QT_TR_NOOP("&About"), QKeySequence(), &frmMain::mnuHelpAbout_Click);

    // The list's context menu never shows in the menu bar.
    mnulvcontext = new QMenu(this);
    mnulvcontext->setObjectName(QStringLiteral("lvcontext"));
    mnulvdefinition = action(mnulvcontext, QT_TR_NOOP("Definition"), QKeySequence(),
                             &frmMain::mnulvdefinition_Click);

    // Find next and previous work from the keyboard only.
    mnuEditFindNext = new QAction(this);
    translated::setText(mnuEditFindNext, "frmMain", QT_TR_NOOP("Find Next"));
    mnuEditFindNext->setShortcut(QKeySequence(Qt::Key_F3));
    connect(mnuEditFindNext, &QAction::triggered, this, &frmMain::mnuEditFindNext_Click);
    mnuEditFindPrevious = new QAction(this);
    translated::setText(mnuEditFindPrevious, "frmMain", QT_TR_NOOP("Find Previous"));
    mnuEditFindPrevious->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    connect(mnuEditFindPrevious, &QAction::triggered, this, &frmMain::mnuEditFindPrevious_Click);
    // An action that is in no menu answers its shortcut only if it is added to a widget; adding
    // both to the window makes F3 and Shift+F3 work.
    addActions({mnuEditFindNext, mnuEditFindPrevious});
}

// Joins the signals of the tree, the list and the toolbar to their handlers. It needs the three
// controls, and it runs before Form_Load, so whatever the controls report while the default
// document is built already reaches the handlers.
void frmMain::connectControls()
{
    connect(TreeView1, &TreeControl::nodeClick, this, &frmMain::TreeView1_NodeClick);
    connect(TreeView1, &TreeControl::beforeLabelEdit, this, &frmMain::TreeView1_BeforeLabelEdit);
    connect(TreeView1, &TreeControl::afterLabelEdit, this, &frmMain::TreeView1_AfterLabelEdit);
    connect(TreeView1, &TreeControl::mouseUp, this, &frmMain::TreeView1_MouseUp);
    connect(ListView1, &ListControl::itemClick, this, &frmMain::ListView1_ItemClick);
    connect(ListView1, &ListControl::dblClick, this, &frmMain::ListView1_DblClick);
    connect(ListView1, &ListControl::keyUp, this, &frmMain::ListView1_KeyUp);
    connect(ListView1, &ListControl::mouseUp, this, &frmMain::ListView1_MouseUp);
    connect(ListView1, &ListControl::columnClick, this, &frmMain::ListView1_ColumnClick);
    connect(ListView1, &ListControl::afterLabelEdit, this, &frmMain::ListView1_AfterLabelEdit);
    connect(ListView1, &ListControl::focusEntered, this, &frmMain::ListView1_FocusEntered);
    connect(Toolbar1, &ToolbarControl::buttonClick, this, &frmMain::Toolbar1_ButtonClick);
    connect(Toolbar1, &ToolbarControl::buttonMenuClick, this, &frmMain::Toolbar1_ButtonMenuClick);
    connectDragDrop();
}

// Gives the window its starting state, in an order that matters: the toolbar before its menu
// entries, the default menu before Modified is cleared, and the file name before the title that is
// made from it.
void frmMain::Form_Load()
{
    // Before the tree and the list get their first items and columns, so that
    // neither lays them out again for a new font.
    ListView1->setFontSize(10);
    TreeView1->setFontSize(10);
    PaneSplitter().CreateSplitter(Picture1, Frame1, ListView1->widget(), TreeView1->widget(), 1,
                                  4600, 60, 0, 0, 0, 0);
    strDestinationMenu = QStringLiteral("Cancel");
    Creat_Toolbar(Toolbar1, &ImageList2, mainButtonList);
    // The first string of each pair is the entry key that Toolbar1_ButtonMenuClick compares, so
    // the two places must change together. The entry is added without text, and its caption is
    // then set on the last action of the button's menu, which is the one just added.
    for (const auto &[entry, text] :
         {std::pair{"text", QT_TR_NOOP("Save Command As Text")},
          std::pair{"decimal", QT_TR_NOOP("Save Command As Decimal")},
          std::pair{"hexadecimal", QT_TR_NOOP("Save Command As Hexadecimal")}})
        if (Toolbar1->addMenuEntry(QStringLiteral("Save"), QLatin1String(entry), QString()))
            translated::setText(Toolbar1->buttonMenu(QStringLiteral("Save"))->actions().back(),
                                "frmMain", text);
    SaveFormat = CommandName;
    mnuViewSwapPanels_Click();
    BuildDefaultMenu();
    SetDocumentEncoding(newDocumentEncoding());
    // Cleared after the default menu and its encoding are set, so that a new document does not
    // start out as changed.
    Modified = false;
    // The fourth column has no caption and no width. columnCaptions leaves it out, so
    // retranslateUi touches the first three only.
    ListView1->addColumns({{tr(columnCaptions[0]), 3000},
                           {tr(columnCaptions[1]), 2000},
                           {tr(columnCaptions[2]), 1400},
                           {QString(), 0}});
    ListView1->setGridLines(true);
    // Nothing is put between the folder and "Language", so strTCFolder has to end with a
    // separator.
    strMenuFile = strTCFolder + QStringLiteral("Language") + platform::separator()
        + QStringLiteral("Untitiled.mnu");
    SetWindowTitle();
    Form_Resize();
    ComDlg.filter = QStringLiteral("*.mnu");
    ComDlg.flags = 6;
    // Called directly and not through the menu, so the handler starts from the unchecked state
    // that buildMenus left.
    mnuViewSortList_Click();
}

// The base class handles the event first; the steps here are additions to it and do not change the
// result.
bool frmMain::event(QEvent *e)
{
    const bool result = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate) {
        // An activation still queued when the window closed is void.
        if (!m_closed)
            Form_Activate();
    } else if (e->type() == QEvent::Show && !m_shownOnce) {
        // Being shown the first time counts as an activation, also where no
        // window manager ever makes the window active.
        m_shownOnce = true;
        // A delay of zero runs this once control is back in the event loop, after the show event
        // is done. If a real activation has come first, Form_Activate notices that the list is
        // loading or loaded. With this as context the call is dropped if the window is destroyed
        // before.
        QTimer::singleShot(0, this, [this] {
            if (!m_closed)
                Form_Activate();
        });
    } else if (e->type() == QEvent::LanguageChange) {
        retranslateUi();
    } else if (e->type() == QEvent::WindowTitleChange) {
        // A screen reader reads the title as the window's name.
        accessibility::nameChanged(this);
    }
    return result;
}

// Sets every visible text again after a change of language. Entries made through translated are
// covered by the first call; the toolbar, the column headings, the command rows, the history's
// entries and the filter box are done one by one.
void frmMain::retranslateUi()
{
    translated::retranslate(this);
    // Buttons are numbered from 1. One without a key has no text to translate and is passed over.
    for (int n = 1; n <= Toolbar1->buttonCount(); ++n)
        if (const QString key = Toolbar1->buttonKey(n); !key.isEmpty())
            Toolbar1->setButtonToolTip(n, tr(key.toUtf8().constData()));
    // The control counts columns from 1 and the array from 0, so column 1 takes columnCaptions[0].
    for (int column = 1; column <= int(std::size(columnCaptions)); ++column)
        ListView1->setColumnCaption(column, tr(columnCaptions[column - 1]));
    retranslateCommandRows();
    history().updateActions();
    retranslateFilterBox();
    nameEditors();
}

void frmMain::Form_Activate()
{
    // A progress dialog of the work under way takes the activation away and
    // gives it back when it closes: the checks are made then.
    if (WorkProgress::underWay())
        return;
    // Qt activates the window again after every box the load itself shows;
    // one load at a time.
    if (m_loadingList)
        return;
    // Rows in the list mean that the load is done. If a load brings none, the next activation
    // tries again, and the file on disk is not checked until then.
    if (ListView1->count() > 0) {
        checkFileOnDisk();
        return;
    }
    m_loadingList = true;
    const BusyCursor busy;
    LoadCommandList();
    m_loadingList = false;
    // Taken first: the boxes of opening it activate the window again.
    if (const QString file = std::exchange(m_startFile, QString()); !file.isEmpty() && !m_closed)
        openMenuFile(file);
}

// Only remembers the path. Form_Activate opens it after loading the command list, so this has to
// be called before that load; a path set later stays unused while the list has rows.
void frmMain::openAtStart(const QString &path)
{
    m_startFile = path;
}

void frmMain::closeEvent(QCloseEvent *e)
{
    // MustStop keeps the window open with its document untouched; m_closed is then still false, so
    // activations go on working.
    if (AskSaveChanges() == MustStop) {
        e->ignore();
        return;
    }
    e->accept();
    // Set ahead of Form_Unload, so an activation that comes from closing the help window finds it
    // set and does nothing.
    m_closed = true;
    Form_Unload();
}

void frmMain::Form_Unload()
{
    if (m_help)
        m_help->close();
    delete m_help;
    delete m_options;
}

void frmMain::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    // Form_Load has placed the controls once already; this does it again for each new size.
    Form_Resize();
}

// Gives the next key for an item with this tag, or nothing once the numbers are used up. The
// caller has to handle the empty result.
std::optional<QString> frmMain::MakeNodeKey(const QString &tag)
{
    // Tested before counting, since going past the largest qint32, 2147483647, would overflow. The
    // counter stays there, so later calls fail as well.
    if (KeyCounter == std::numeric_limits<qint32>::max())
        return std::nullopt;
    // Raised on every success, so two items with the same tag are written with different numbers:
    // after 41 the next call passes 42.
    ++KeyCounter;
    return m_keyWriter.write(KeyCounter, tag);
}

QString frmMain::GetFileTitle() const
{
    // With no separator the whole text is the title. If the name ends in a separator, nothing is
    // left after it and the title is empty.
    const qsizetype at = strMenuFile.lastIndexOf(platform::separator());
    return at < 0 ? strMenuFile : strMenuFile.mid(at + 1);
}

// The title does not follow strMenuFile by itself, so call this after the name changes. Setting it
// raises the title event that event() passes on to screen readers.
void frmMain::SetWindowTitle()
{
    setWindowTitle(QStringLiteral("Menuvell 1.0   -    ") + GetFileTitle());
}
