/*
 * Asks for a folder with a line to type in and a button to browse. The dialog builds its layout in
 * the constructor, and a folder picked by browsing goes back into the line, where it can still be
 * edited before OK.
 */
#include "controls/FolderPrompt.h"

#include "controls/Prompts.h"
#include "rules/Platform.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

FolderPrompt::FolderPrompt(const QString &prompt, const QString &answer, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(Prompts::programTitle());
    lblPrompt = new QLabel(prompt, this);
    // Keeps a prompt containing angle brackets from being taken for rich text.
    lblPrompt->setTextFormat(Qt::PlainText);
    txtFolder = new QLineEdit(answer, this);
    lblPrompt->setBuddy(txtFolder);
    cmdBrowse = new QPushButton(tr("&Browse..."), this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cmdBrowse, &QPushButton::clicked, this, &FolderPrompt::cmdBrowse_Click);
    auto *layout = new QGridLayout(this);
    layout->addWidget(lblPrompt, 0, 0, 1, 2);
    layout->addWidget(txtFolder, 1, 0);
    layout->addWidget(cmdBrowse, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    // The whole answer in view, with room for a longer one, as the screen allows.
    const QFontMetrics metrics = txtFolder->fontMetrics();
    const int room = screen() ? screen()->availableGeometry().width() / 2 : 640;
    // With characters 7 pixels wide on average, an answer of 300 pixels asks for 356, which beats
    // the floor of 280; half the screen's width caps either.
    txtFolder->setMinimumWidth(
        std::min(room,
                 std::max(metrics.horizontalAdvance(answer) + 8 * metrics.averageCharWidth(),
                          40 * metrics.averageCharWidth())));
    txtFolder->selectAll();
}

void FolderPrompt::cmdBrowse_Click()
{
    const auto chosen = prompts().chooseFolder(txtFolder->text());
    // A cancelled or empty choice leaves the typed text as it was.
    if (!chosen || chosen->isEmpty())
        return;
    QString folder = *chosen;
    // A folder that already ends in the separator, as a root may, does not get a second one.
    if (!folder.endsWith(platform::separator()))
        folder += platform::separator();
    txtFolder->setText(folder);
    txtFolder->setFocus();
}
