#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class TreeControl;
class frmMain;

// Picks the menu the selected item moves to. It owns nothing of the document:
// the choice goes back through the main window's strDestinationMenu.
class frmMoveTo : public QDialog
{
    Q_OBJECT
public:
    explicit frmMoveTo(frmMain &main);

    QWidget *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    TreeControl *TreeView1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    // The key of the node last clicked in this tree; empty before the first click.
    QString DestinationNode;

    void Form_Load();
    void Form_Activate();
    void FillMenuTree();
    void AddMenuBranch(const QString &node);
    void TreeView1_NodeClick(const QString &node);
    void Command1_Click();
    void Command2_Click();

protected:
    bool event(QEvent *event) override;

private:
    // Every text of the box, in the language of the moment.
    void retranslateUi();

    frmMain &m_main;
};
