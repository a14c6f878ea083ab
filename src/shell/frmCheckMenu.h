#pragma once

#include <QDialog>

class frmMain;
class QLabel;
class QListWidget;
class QPushButton;

// The problems the checks find in the menu, kept up to date while it stays
// open; double-clicking one selects its item in the tree.
class frmCheckMenu : public QDialog
{
    Q_OBJECT
public:
    explicit frmCheckMenu(frmMain &owner);

    QLabel *lblSummary = nullptr;
    QListWidget *lstProblems = nullptr;
    QPushButton *cmdClose = nullptr;

    void scheduleRefresh();
    void refresh();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Every text of the window, in the language of the moment.
    void retranslateUi();

    frmMain &m_owner;
    bool m_pending = false;
};
