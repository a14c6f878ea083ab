#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The program's title, version and a short description; its texts are built
// afresh at each opening.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *owner);

    QLabel *picIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    QWidget *Line1 = nullptr;
    QPushButton *cmdOK = nullptr;

    void Form_Load();
    void cmdOK_Click();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Every text of the box, in the language of the moment.
    void retranslateUi();
};
