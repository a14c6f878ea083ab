#pragma once

#include "catalogue/UserCommands.h"
#include "controls/DropPlace.h"
#include "controls/ImageList.h"
#include "controls/ListControl.h"
#include "controls/TreeControl.h"
#include "editing/FindInMenu.h"
#include "rules/KeptLines.h"
#include "rules/TextFile.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QMenu;
class QMimeData;
class MySplitter;
class ToolbarControl;
class CommandIndex;
class History;
struct ViewSnapshot;
class FilterBox;
class frmPreview;
class frmCheckMenu;

// How the writer puts down the lines of the menu: each with the line end given,
// or, keeping unchanged lines, each item the user has not changed as it was read.
struct MenuLineOptions
{
    bool withSiblings = true;
    QString lineEnd = QStringLiteral("\r\n");
    bool keepUnchanged = false;
};

// The main window: it owns the tree (the document), the command list, the
// toolbar and every state variable of the editor. Handlers live in the folder
// of their subsystem; this class is declared once, here, its member functions
// grouped by the file that defines them.
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    // ---- controls ----
    TreeControl *TreeView1 = nullptr;
    ListControl *ListView1 = nullptr;
    ToolbarControl *Toolbar1 = nullptr;
    ImageList ImageList1; // tree pictures, by key
    ImageList ImageList2; // toolbar pictures
    ImageList ImageList3; // list pictures, numbered as ListPicture
    // The list's pictures, for rows and column headers alike.
    enum ListPicture : int {
        NoPicture = 0,
        InMenuPicture = 1,
        NotInMenuPicture = 2,
        SortedUpPicture = 3,
        SortedDownPicture = 4,
        // A user command's row shows that it is the user's.
        UserInMenuPicture = 5,
        UserNotInMenuPicture = 6
    };
    QWidget *Picture1 = nullptr;
    QFrame *Frame1 = nullptr;
    // The filter box above the command list, hidden until asked for.
    FilterBox *txtFilter = nullptr;
    // The file dialog's set-up.
    struct FileDialogSetup
    {
        QString filter;
        int flags = 0;
    } ComDlg;

    // ---- menus ----
    QMenu *mnuFile = nullptr, *mnuedit = nullptr, *mnuView = nullptr, *mnuHelp = nullptr,
          *mnulvcontext = nullptr;
    // File, Code Page, with its two lists of code pages; each entry carries its number.
    QMenu *mnuFileCodePage = nullptr, *mnuFileReopenIn = nullptr, *mnuFileSaveIn = nullptr;
    QAction *mnuFileNew = nullptr, *mnuFileOpen = nullptr, *mnuFileSave = nullptr,
            *mnuFileSaveAs = nullptr, *mnuFileStatistics = nullptr,
            *mnuFileLoadUserCommands = nullptr, *mnuFileExit = nullptr;
    QMenu *mnuFileRecent = nullptr;
    QAction *mnuFileRecentClear = nullptr;
    QAction *mnuEditAddMenu = nullptr, *mnuEditAddSubMenu = nullptr, *mnuEditAddseparator = nullptr,
            *mnueditRepeat = nullptr, *mnuEditInsStart = nullptr, *mnuEditInsbreak = nullptr,
            *mnuEditDelete = nullptr, *mnuEditRename = nullptr, *mnuEditMoveUp = nullptr,
            *mnuEditMoveDown = nullptr, *mnuEditMoveTo = nullptr, *mnuEditDefinition = nullptr;
    QAction *mnuEditUndo = nullptr, *mnuEditRedo = nullptr;
    QAction *mnuEditCut = nullptr, *mnuEditCopy = nullptr, *mnuEditPaste = nullptr;
    QAction *mnuViewToolbar = nullptr, *mnuViewVerticalPanels = nullptr,
            *mnuViewSwapPanels = nullptr, *mnuViewExpandAll = nullptr, *mnuViewSortList = nullptr,
            *mnuViewOptions = nullptr;
    QAction *mnuFileCheckMenu = nullptr, *mnuViewPreview = nullptr;
    // File, Save Format: a save writes what the user has not changed as it was read.
    QAction *mnuFileKeepLines = nullptr;
    QAction *mnuHelpHelpTopics = nullptr, *mnuHelpAbout = nullptr, *mnulvdefinition = nullptr;
    QAction *mnuViewFilterCommands = nullptr, *mnuEditFindInMenu = nullptr;
    // F3 and Shift+F3, in no menu.
    QAction *mnuEditFindNext = nullptr, *mnuEditFindPrevious = nullptr;
    // The Save button's drop-down and the column headers, for the keyboard.
    QMenu *mnuFileSaveFormat = nullptr, *mnuViewSortBy = nullptr, *mnuViewLanguage = nullptr;

    // ---- state ----
    // Nodes are held by key; an empty key is no node. Every use resolves the
    // key through the tree, so a removed node is never touched.
    QString RootNode;
    QString SelectedNode;
    QString strDestinationMenu;
    QString CurrentMenu;
    TreeControl::Relationship InsertRelation = TreeControl::Child;
    qint32 KeyCounter = 0;
    std::optional<ListControl::RowId> CurrentItem;
    bool ListActive = false;
    QString strTCFolder;
    QString strMenuFile;
    bool Modified = false;
    bool SaveOK = false;
    // How the writer puts a command after its caption.
    enum CommandForm : qint16 { CommandName = 1, DecimalCode = 2, HexadecimalCode = 3 };
    CommandForm SaveFormat = CommandName;
    // Wider than 16 bits, so that no depth of nesting wraps the indentation round.
    qint32 IndentLevel = 0;
    struct
    {
        qint16 order = 0;
        qint16 column = 0;
    } SortState;
    qint8 SwapFlag = 0;
    // What a save writes: how the document's file was encoded, or what the user chose.
    // Set through SetDocumentEncoding, which keeps the menu's check mark on it.
    TextEncoding DocumentEncoding;

    // The undo history, defined here.
    History &history() { return *m_history; }

    // ---- core/frmMain.cpp ----
public:
    frmMain();
    ~frmMain() override;
    MySplitter &PaneSplitter();
    CommandIndex &Commands();
    std::optional<QString> MakeNodeKey(const QString &tag);
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    QString GetFileTitle() const;
    void SetWindowTitle();
    // Opens this file, as File, Open would, once the first activation has loaded the command list.
    void openAtStart(const QString &path);

protected:
    bool event(QEvent *event) override;
    // Every text of the window again, in the language now loaded.
    void retranslateUi();
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildMenus();
    void connectControls();

    // ---- core/DefaultMenu.cpp ----
public:
    void BuildDefaultMenu();

    // ---- core/MenuReader.cpp ----
public:
    void ReadMenuFile();

private:
    // Reads a menu file; a file that exists but cannot be read is reported, and nullopt.
    std::optional<TextFile> readMenuText(const QString &path);
    // Replaces the tree by the menu items read from a file, and keeps its
    // lines; `lines` is the lineCount of its text. Gives the looks that mark
    // the rows of its commands, in file order; nullopt when the Open was
    // cancelled part way, the tree then half made.
    std::optional<std::vector<ListControl::Look>> fillMenuTree(const TextFile &file, size_t lines);
    // Makes the nodes of the items of a menu text as its lines are read,
    // resolving their commands: the first top-level item relative to a node,
    // the next ones each after the one before. Gives the key of the last
    // top-level node made; none when none was. A pasted marker is made only
    // at the top level and only where the document has none. With marks given,
    // adds the look that marks the row of each command item made, in file
    // order, as marking the list afresh would give it; with kept given, keeps
    // the text's lines for the nodes made. `lines` is the text's lineCount.
    enum class OutlineMarkers { All, Pasted };
    std::optional<QString> addOutline(const QString &text, size_t lines, const QString &relative,
                                      TreeControl::Relationship relationship,
                                      OutlineMarkers markers, TreeControl::Report report,
                                      std::vector<ListControl::Look> *marks = nullptr,
                                      KeptLines *kept = nullptr);
    // Greyed for a kept line and a comment, and italic for a comment, as their kinds are shown.
    void showKindLook(const QString &key);

    // ---- core/MenuWriter.cpp ----
public:
    bool SaveMenuFile();
    // The text Save writes, each line with its line end.
    void MenuFileLines(const LineSink &put);
    // Writes first with the siblings after it, or, withSiblings false, the one item:
    // each line, with its line end, to the sink with the spaces to put in front of it.
    void WriteMenuLevel(const QString &first, const LineSink &sink,
                        const MenuLineOptions &options = MenuLineOptions());
    // The same lines, indented.
    void WriteMenuLevel(const QString &first, QStringList &lines,
                        const MenuLineOptions &options = MenuLineOptions());
    void Toolbar1_ButtonMenuClick(const QString &buttonKey, const QString &entryKey);

private:
    // File, Save Format, Keep Unchanged Lines, checked as the settings have it.
    void addKeepLinesEntry();

    // ---- core/DocumentCommands.cpp ----
public:
    // AskSaveChanges' answers, in the codes of the message box's buttons.
    enum SaveAnswer : qint16 { NothingToAsk = 0, MustStop = 2, Saved = 6, NotSaved = 7 };
    SaveAnswer AskSaveChanges();
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileExit_Click();

private:
    // Open's work once a file is chosen: nothing changes when it cannot be read.
    void openMenuFile(const QString &path);
    // Open's work once the file is read: the tree, the list's marks, the flags.
    // False when it was cancelled, the document then as it was before.
    bool showMenuFile(const TextFile &file);
    // Whether the file may be written: asks when another program changed it
    // since it was read or last written.
    bool mayOverwriteFile();
    // At an activation: offers to reload the file when another program changed it.
    void checkFileOnDisk();
    // Save; false when the tree had to be written and was not.
    bool saveDocument();
    // Save As; true when the tree was written.
    bool saveDocumentAs();

    // ---- core/RecentFiles.cpp ----
public:
    void mnuFileRecentFile_Click(const QString &path);
    void mnuFileRecentClear_Click();

private:
    // Puts a file at the top of the recent files.
    void rememberRecentFile(const QString &path);
    void fillRecentMenu();

    // ---- core/CodePageCommands.cpp ----
public:
    void mnuFileReopenIn_Click(int codePage);
    void mnuFileSaveIn_Click(int codePage);
    void SetDocumentEncoding(TextEncoding encoding);
    // Why a menu holding these kept bytes cannot be written as UTF-8.
    static QString keptBytesReason(quint16 kept);

private:
    void buildCodePageMenu();
    void checkDocumentCodePage();
    // The stored choice for new documents, else the default code page.
    TextEncoding newDocumentEncoding() const;

    // ---- core/History.cpp ----
public:
    void mnuEditUndo_Click();
    void mnuEditRedo_Click();
    // What an undo step puts back besides the controls: the selection, the
    // current menu, where items go in, and the markers' check marks.
    ViewSnapshot viewSnapshot() const;
    void restoreViewSnapshot(const ViewSnapshot &v);

private:
    // Ends an edit open in the tree or the list as Enter would.
    void finishLabelEdits();

    // ---- catalogue/LoadCommandList.cpp ----
public:
    void LoadCommandList();

private:
    // Clears the list and loads it again, marks included.
    void reloadCommandList();
    // The rows' tooltips in the language of the moment.
    void retranslateCommandRows();

    // ---- catalogue/UserCommands.cpp ----
public:
    void mnuFileLoadUserCommands_Click();

private:
    bool isUserCommandRow(ListControl::RowId row) const;

    // ---- catalogue/ResolveCommand.cpp ----
public:
    std::optional<QString> ResolveCommand(const QString &text);

private:
    // A command resolved: the reference an item's tag holds ("name,code"), and
    // the row that marking links to the item, the first of the reference's name.
    struct ResolvedCommand
    {
        QString reference;
        std::optional<ListControl::RowId> row;
    };
    // False when the text names no command. The reference is written into the
    // room it has, so that one ResolvedCommand serves the lines of a whole file.
    bool resolveCommand(QStringView text, ResolvedCommand &resolved);

    // ---- catalogue/Marks.cpp ----
public:
    void MarkMenuCommands();
    void ClearMarks();
    // After an undo or redo: each marked row of a command among these items,
    // which came or went, that no longer names a live item is linked to the
    // live item of its command added last, or unmarked when none is left.
    // Each item is a line of the work under way.
    void relinkMarks(const std::vector<QString> &itemKeys);
    // A row's mark state, read from its picture.
    bool inMenu(ListControl::RowId row) const;

private:
    // Marks one row as in the menu, keyed to a node.
    void markRow(ListControl::RowId row, const QString &caption, const QString &nodeKey);
    // What markRow gives a row, and what unmarking it does, for many rows at once.
    ListControl::Look markedLook(ListControl::RowId row, const QString &caption,
                                 const QString &nodeKey) const;
    ListControl::Look unmarkedLook(ListControl::RowId row) const;
    // Each marked row among these whose item has left the tree is linked to the
    // item of its command that remains, added last, or unmarked when none does.
    void relinkRows(const std::vector<ListControl::RowId> &rows);
    // The in-the-menu picture and colour, leaving text and key alone.
    void showInMenu(ListControl::RowId row);

    // ---- catalogue/Sorting.cpp ----
public:
    void ApplySortMode();
    bool SortButtonPressed() const;
    void SetSortButtonPressed(bool pressed);
    void mnuViewSortList_Click();
    void ListView1_ColumnClick(int column);

    // ---- catalogue/ListEvents.cpp ----
public:
    void ListView1_ItemClick(ListControl::RowId row);
    void ListView1_DblClick();
    void ListView1_KeyUp(int keyCode, Qt::KeyboardModifiers shift);
    void ListView1_AfterLabelEdit(bool &cancel, ListControl::RowId row, const QString &newText);
    void ListView1_MouseUp(Qt::MouseButton button, const QPoint &globalPos);

    // ---- catalogue/ListToggle.cpp ----
public:
    void ToggleCurrentItem();

private:
    // Adds the command of a row at a place and selects it; the row's mark is the caller's.
    std::optional<QString> addRowCommand(ListControl::RowId row, const QString &relative,
                                         TreeControl::Relationship relationship);

    // ---- catalogue/Repeat.cpp ----
public:
    void mnueditRepeat_Click();

    // ---- catalogue/Definition.cpp ----
public:
    void ShowDefinition();
    void mnuEditDefinition_Click();
    void mnulvdefinition_Click();

    // ---- catalogue/Statistics.cpp ----
public:
    void mnuFileStatistics_Click();

    // ---- catalogue/Filter.cpp ----
public:
    void mnuViewFilterCommands_Click();
    // Shows the rows that the box's text asks for, and their count.
    void ApplyCommandFilter();
    // The filter box's count: "1 of 1 command", "N of M commands".
    static QString shownOfAll(int shown, int all);
    void showFilterCount();
    void retranslateFilterBox();
    // Down in the filter box: the first shown row becomes the clicked one.
    void txtFilter_Down();
    // Tab from the other pane into a filtered list whose current row is hidden.
    void ListView1_FocusEntered(Qt::FocusReason reason);
    // The first row the filter lets through becomes current, as a row click makes it.
    void clickFirstShownRow();
    // Makes the row the highlighted one and the one the list's commands act on.
    void clickRow(ListControl::RowId row);

private:
    void buildFilterBox();

    // ---- editing/Selection.cpp ----
public:
    void TreeView1_NodeClick(const QString &node);
    void TreeView1_BeforeLabelEdit(bool &cancel);
    void TreeView1_AfterLabelEdit(bool &cancel, const QString &node, const QString &newText);
    void TreeView1_MouseUp(Qt::MouseButton button, const QPoint &globalPos);
    void mnuEditRename_Click();
    void mnuViewExpandAll_Click();

    // ---- editing/Structure.cpp ----
public:
    void mnuEditAddMenu_Click();
    void mnuEditAddSubMenu_Click();
    void mnuEditAddseparator_Click();

private:
    void addStructure(bool topLevel, const QString &text, const QString &tag, const QString &image,
                      const QString &selectedImage);

    // ---- editing/Markers.cpp ----
public:
    void mnuEditInsStart_Click();
    void mnuEditInsbreak_Click();

private:
    void toggleMarker(const QString &tag, const QString &text, const QString &image,
                      QAction *command);

    // ---- editing/Delete.cpp ----
public:
    void mnuEditDelete_Click();
    bool RemoveSelectedNode();

private:
    // Delete without the question.
    void removeSelectedItem();
    // Makes the root the selection when the selected item is no longer in the tree.
    void keepSelectionInTree();

    // ---- editing/Move.cpp ----
public:
    enum class Direction { Up, Down };
    void MoveSelectedNode(Direction direction);
    void mnuEditMoveUp_Click();
    void mnuEditMoveDown_Click();
    void mnuEditMoveTo_Click();

    // ---- editing/Clipboard.cpp ----
public:
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();
    // The menu-file lines of an item with its subtree; of every top-level item for the root.
    QString MenuText(const QString &node);
    // Puts the items of menu-file text at a place; false when it held none.
    bool PasteMenuText(const QString &text, const QString &relative,
                       TreeControl::Relationship relationship);

    // ---- editing/DragDrop.cpp ----
public:
    // Dragging: what a drag from a node or a row carries (nothing for one that
    // may not be dragged), whether it may be dropped at a place, and the drop.
    std::unique_ptr<QMimeData> TreeView1_OLEStartDrag(const QString &node);
    std::unique_ptr<QMimeData> ListView1_OLEStartDrag(ListControl::RowId row);
    bool TreeView1_OLEDragOver(const QMimeData &dragged, const QString &target, DropAt at);
    void TreeView1_OLEDragDrop(const QMimeData &dragged, const QString &target, DropAt at);

private:
    void moveNodeTo(const QString &node, const QString &target, DropAt at);
    void connectDragDrop();

    // ---- editing/FindInMenu.cpp ----
public:
    void mnuEditFindInMenu_Click();
    void mnuEditFindNext_Click();
    void mnuEditFindPrevious_Click();
    // Selects the next (or previous) item after the selection that the last text
    // finds, wrapping around once; false, with a beep, when none does.
    bool FindInMenu(bool forward);

    // ---- shell/Toolbar.cpp ----
public:
    void Creat_Toolbar(ToolbarControl *tblBar, ImageList *imgList, const QString &imgKeys);
    void Toolbar1_ButtonClick(const QString &key);

    // ---- shell/Layout.cpp ----
public:
    void Form_Resize();
    void mnuViewToolbar_Click();
    void mnuViewVerticalPanels_Click();
    void mnuViewSwapPanels_Click();

    // ---- shell/SecondaryWindows.cpp ----
public:
    void mnuViewOptions_Click();
    void mnuHelpHelpTopics_Click();
    void mnuHelpAbout_Click();

    // ---- shell/MenuChecks.cpp ----
public:
    void mnuViewPreview_Click();
    void mnuFileCheckMenu_Click();
    frmPreview *previewWindow() const;
    frmCheckMenu *checkMenuWindow() const;
    // What the checks find, in tree order: each problem's item and message.
    std::vector<std::pair<QString, QString>> menuProblems() const;
    // Makes an item the selection through the node click, opening the menus above it.
    void showNode(const QString &key);

    // ---- shell/MenuWarnings.cpp ----
private:
    // Keeps the checks' warnings on the tree's items from now on.
    void attachMenuWarnings();

    // ---- shell/Accessibility.cpp ----
public:
    // Gives tree's items their names for a screen reader: captions as a person
    // reads them, separators and markers by what they are.
    void nameTreeItems(TreeControl *tree) const;

private:
    // Names for screen readers, and menu entries for what only the mouse reached.
    void setUpAccessibility();
    // The editors' names for a screen reader, in the language of the moment.
    void nameEditors();

    // ---- shell/LanguageMenu.cpp ----
private:
    // View, Language: the system's, English, or one of the translations.
    void buildLanguageMenu();
    void mnuViewLanguage_Click(const QString &code);
    // The check mark on the stored choice.
    void showChosenLanguage();

    // ---- the features' own state ----
private:
    std::unique_ptr<MySplitter> m_splitter;
    std::unique_ptr<CommandIndex> m_commands;
    UserCommands m_userCommands;
    std::unique_ptr<History> m_history;
    // The lines of the file the document was read from.
    KeptLines m_keptLines;
    // What MakeNodeKey writes its keys with.
    nodekey::KeyWriter m_keyWriter;
    // The secondary windows that live on while the main window does.
    QPointer<QWidget> m_help;
    QPointer<QWidget> m_options;
    MenuSearch m_search;
    QPointer<frmPreview> m_preview;
    QPointer<frmCheckMenu> m_checkMenu;
    // The document's file as last read or written.
    struct FileOnDisk
    {
        QString path;
        std::optional<platform::FileStamp> stamp; // nullopt: there was no file
        // The change the user was last asked about at an activation.
        std::optional<std::optional<platform::FileStamp>> noticed;
    };
    std::optional<FileOnDisk> m_onDisk;
    // Set while a save or a question about the file runs, which no activation interrupts.
    bool m_diskBusy = false;
    bool m_loadingList = false;
    bool m_shownOnce = false;
    bool m_closed = false;
    QString m_startFile;
};

// The list rows' colours.
inline const QColor inMenuColour(0, 0, 224);
