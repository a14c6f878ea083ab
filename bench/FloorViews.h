#pragma once

#include <QString>
#include <memory>

class QTableView;
class QTreeView;
class FloorTreeModel;
class FloorTableModel;

// What the editor's Open and list load cost at the least, built with none of
// its code: the same files read into minimal item models under plain views.
// Each is shown in a window of its own on construction.
class FloorTree
{
public:
    FloorTree();
    ~FloorTree();
    // Reads a menu file, splits its lines and builds its tree of captions and
    // pictures under one root, which is expanded. Returns the number of nodes.
    int open(const QString &path);

private:
    std::unique_ptr<FloorTreeModel> m_model;
    std::unique_ptr<QTreeView> m_view;
};

class FloorTable
{
public:
    FloorTable();
    ~FloorTable();
    // Reads a Totalcmd.inc into rows of description, name and code. Returns the rows.
    int load(const QString &path);

private:
    std::unique_ptr<FloorTableModel> m_model;
    std::unique_ptr<QTableView> m_view;
};
