// The fair floor of start-up: a plain Qt Widgets program with what the editor
// shows at start-up and none of its code: the same menu bar, a toolbar of the
// same 13 pictures, a tree of ten items and a 600-row table of three text
// columns. It ends as soon as the table has been drawn.
#include <QAbstractTableModel>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace {
class QuitWhenDrawn : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

class Table : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 600; }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return QStringLiteral("Cell %1 %2").arg(index.row()).arg(index.column());
    }
};

void addMenu(QMenuBar *bar, const char *title, std::initializer_list<const char *> entries)
{
    QMenu *menu = bar->addMenu(QString::fromLatin1(title));
    for (const char *entry : entries)
        if (*entry)
            menu->addAction(QString::fromLatin1(entry));
        else
            menu->addSeparator();
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    QMenuBar *bar = window.menuBar();
    addMenu(bar, "&File",
            {"&New", "&Open...", "&Save", "Save &As...", "", "&Recent Files", "S&tatistics",
             "C&heck Menu...", "&Load User Commands...", "", "E&xit"});
    addMenu(bar, "&Edit",
            {"Add &Menu", "Add &Submenu", "Add Se&parator", "R&epeat", "", "S&tart menu",
             "&Help Break", "", "&Delete", "&Rename", "", "Move &Up", "Move Dow&n", "Move T&o...",
             "", "De&finition", "F&ind in Menu..."});
    addMenu(bar, "&View",
            {"&Toolbar", "&Vertical Panels", "&Swap Panels", "&Expand All Menus", "Sorted &List",
             "&Filter Commands", "&Preview Menu", "", "&Options..."});
    addMenu(bar, "&Help", {"Help &Topics", "&About"});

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
    Table model;
    table->setModel(&model);
    layout->addWidget(tree);
    layout->addWidget(table);
    window.setCentralWidget(panes);

    QuitWhenDrawn quit;
    table->viewport()->installEventFilter(&quit);
    window.show();
    return app.exec();
}
