#pragma once

#include <QString>
#include <memory>

class QAbstractItemModel;
class QTreeView;
class QWidget;
class FairTreeModel;
class FairTableModel;

// What an editor of this kind must do on Open at the least, in plain Qt with
// none of Menuvell's code: decode the file, split and recognise its lines,
// resolve each command against hashes of the command list, build the tree in
// a minimal model and mark the rows of the list that the menu uses. It leaves
// out what the editor adds beyond that: undo, the warnings, recent files.
class FairFloor
{
public:
    FairFloor();
    ~FairFloor();
    // Reads a Totalcmd.inc into the table; not part of what Open costs.
    int loadList(const QString &path);
    // Reads a menu file into the tree and marks the table's rows. Returns the
    // number of nodes, the root included.
    int open(const QString &path);
    // The rows marked by the last open.
    int markedRows() const;

private:
    std::unique_ptr<FairTreeModel> m_tree;
    std::unique_ptr<FairTableModel> m_table;
    std::unique_ptr<QWidget> m_window;
    QTreeView *m_view; // owned by m_window
};

// The fair floor's command list alone, read from a Totalcmd.inc: what a plain Qt
// program that shows the list must read and hold.
std::unique_ptr<QAbstractItemModel> fairCommandList(const QString &path);
