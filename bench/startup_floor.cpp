// The fair floor of start-up: a plain Qt Widgets program with what the editor
// shows at start-up and none of its code: the same menu bar (its menus, submenus
// and shortcuts, the code page lists as fifteen choices each), a toolbar of the
// same 13 pictures, a tree of ten items and the command list read from the
// Totalcmd.inc in the working folder into a table of three text columns, in a
// window of the editor's first size with the editor's icon. It ends as soon as
// the table has been drawn.
#include "FairFloor.h"
#include "QuitWhenDrawn.h"

#include <QAbstractItemModel>
#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <vector>

namespace {
// Entries are "caption" or "caption|shortcut", "" a separator, ">title" opens a
// submenu of the entries up to the next "<".
void fill(QMenu *menu, std::initializer_list<const char *> entries)
{
    std::vector<QMenu *> open{menu};
    for (const char *entry : entries) {
        const QString text = QString::fromLatin1(entry);
        if (text.isEmpty())
            open.back()->addSeparator();
        else if (text.startsWith(u'>'))
            open.push_back(open.back()->addMenu(text.mid(1)));
        else if (text == u"<")
            open.pop_back();
        else if (const qsizetype bar = text.indexOf(u'|'); bar >= 0)
            open.back()->addAction(text.left(bar))->setShortcut(QKeySequence(text.mid(bar + 1)));
        else
            open.back()->addAction(text);
    }
}

// The fourteen code pages and UTF-8, as a list of checkable choices.
void fillCodePages(QMenu *menu)
{
    auto *choices = new QActionGroup(menu);
    for (int n = 0; n < 15; ++n) {
        if (n == 14)
            menu->addSeparator();
        QAction *entry = menu->addAction(QStringLiteral("Code page %1").arg(n));
        entry->setCheckable(true);
        choices->addAction(entry);
    }
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowIcon(QIcon(QStringLiteral(":/menuvell.svg")));
    QMenuBar *bar = window.menuBar();
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    fill(file,
         {"&New|Ctrl+N", "&Open...|Ctrl+O", "&Save|Ctrl+S", "Save &As...|Ctrl+Shift+S",
          ">Save &Format", "Save Command As Text", "Save Command As Decimal",
          "Save Command As Hexadecimal", "<", ">&Recent Files", "", "&Clear List", "<"});
    QMenu *codePage = file->addMenu(QStringLiteral("&Code Page"));
    fillCodePages(codePage->addMenu(QStringLiteral("&Reopen in")));
    fillCodePages(codePage->addMenu(QStringLiteral("&Save in")));
    fill(file, {"", "S&tatistics", "C&heck Menu...", "&Load User Commands...", "", "E&xit|Ctrl+Q"});
    fill(bar->addMenu(QStringLiteral("&Edit")),
         {"Undo|Ctrl+Z",
          "Redo|Ctrl+Shift+Z",
          "",
          "Add &Menu|Ctrl+F",
          "Add &Submenu|Ctrl+G",
          "Add Se&parator|Ctrl+H",
          "R&epeat|Ctrl+C",
          "",
          "S&tart menu|Ctrl+J",
          "&Help Break|Ctrl+K",
          "",
          "&Cut|Ctrl+X",
          "Cop&y|Ctrl+Shift+C",
          "P&aste|Ctrl+V",
          "&Delete|Del",
          "&Rename|Ctrl+R",
          "",
          "Move &Up|Ctrl+U",
          "Move Dow&n|Ctrl+Y",
          "Move T&o...|Ctrl+T",
          "",
          "De&finition|Ctrl+D",
          "F&ind in Menu...|Ctrl+Shift+E"});
    fill(bar->addMenu(QStringLiteral("&View")),
         {"&Toolbar", "", "&Vertical Panels", "&Swap Panels", "", "&Expand All Menus",
          "Sorted &List", ">Sort &By", "&Description", "&Command", "C&ode", "<",
          "&Filter Commands|Ctrl+E", "&Preview Menu|F9", "", "&Options..."});
    fill(bar->addMenu(QStringLiteral("&Help")), {"Help &Topics|F1", "", "&About"});

    QToolBar *tools = window.addToolBar(QStringLiteral("Toolbar"));
    for (const char *name :
         {"new", "open", "save", "addmenu", "addsubmenu", "addseparator", "delete", "rename",
          "moveup", "movedown", "moveto", "definition", "sortlist"})
        tools->addAction(QIcon(QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(name))),
                         QString::fromLatin1(name));

    auto *panes = new QWidget;
    auto *layout = new QHBoxLayout(panes);
    auto *tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    auto *root = new QTreeWidgetItem(tree, {QStringLiteral("Main menu")});
    for (int i = 1; i < 10; ++i)
        new QTreeWidgetItem(root, {QStringLiteral("Menu %1").arg(i)});
    root->setExpanded(true);
    auto *table = new QTableView;
    const std::unique_ptr<QAbstractItemModel> list
        = fairCommandList(QStringLiteral("Totalcmd.inc"));
    table->setModel(list.get());
    layout->addWidget(tree);
    layout->addWidget(table);
    window.setCentralWidget(panes);
    // The editor's window opens at 770 by 492 pixels.
    window.resize(770, 492);

    QuitWhenDrawn quit;
    table->viewport()->installEventFilter(&quit);
    window.show();
    return app.exec();
}
