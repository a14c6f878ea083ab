#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class frmMain;

// Changes how the main window's panes look, at once and while it stays open.
// It keeps its selections from one opening to the next: OK and the close box
// only hide it, and it lives as long as the main window.
class frmOptions : public QDialog
{
    Q_OBJECT
public:
    explicit frmOptions(frmMain &main);

    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *Combo2 = nullptr;
    QLabel *Label3 = nullptr;
    QComboBox *Combo3 = nullptr;
    QCheckBox *Check1 = nullptr;
    QPushButton *Command1 = nullptr;

    void Form_Load();
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Check1_Click();
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Every text of the box, in the language of the moment.
    void retranslateUi();
    frmMain &m_main;
};
