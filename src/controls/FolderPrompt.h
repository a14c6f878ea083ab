#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The input box that asks for a folder: a field wide enough for the answer
// shown, and Browse..., which puts the folder chosen in a folder dialog into
// the field with the folder separator at its end.
class FolderPrompt : public QDialog
{
    Q_OBJECT
public:
    FolderPrompt(const QString &prompt, const QString &answer, QWidget *parent = nullptr);

    QLabel *lblPrompt = nullptr;
    QLineEdit *txtFolder = nullptr;
    QPushButton *cmdBrowse = nullptr;

    void cmdBrowse_Click();
};
