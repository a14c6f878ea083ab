/*
 * Puts the program's questions to the user through Qt's modal dialogs, behind one replaceable
 * instance that prompts() hands out and setPrompts() swaps. Each dialog built here lives on the
 * stack with the active window as parent, is set up completely and then blocks in exec() while a
 * BusyCursor::Paused object is held. A cancelled dialog becomes nullopt, or an answer code for
 * message boxes. Chosen paths are turned into native form on the way out.
 */
#include "controls/Prompts.h"

#include "controls/FolderPrompt.h"
#include "controls/Platform.h"
#include "controls/WorkProgress.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace {
// The instance is created on the first call, whether that comes from prompts() or setPrompts(), so
// no static initialization order matters.
std::unique_ptr<Prompts> &current()
{
    static std::unique_ptr<Prompts> instance = std::make_unique<QtPrompts>();
    return instance;
}

// This is null when none of the program's windows is active; the dialog then opens without a
// parent.
QWidget *owner()
{
    return QApplication::activeWindow();
}

// The pattern doubles as its own description: "*.mnu" becomes "*.mnu (*.mnu)". An empty filter
// stays empty, so the dialog filters nothing.
QString nameFilter(const QString &filter)
{
    return filter.isEmpty() ? QString() : QStringLiteral("%1 (%1)").arg(filter);
}

std::optional<QString> chooseFile(const Prompts::FileRequest &request, QFileDialog::AcceptMode mode,
                                  QFileDialog::Options options)
{
    QFileDialog dialog(owner(), QString(), request.initialFolder, nameFilter(request.filter));
    dialog.setOptions(options);
    // AnyFile lets the user accept a name that does not exist, which both opening and saving rely
    // on.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(mode);
    dialog.selectFile(request.fileName);
    const BusyCursor::Paused forUser;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}
} // namespace

Prompts &prompts()
{
    return *current();
}

// A null replacement brings back a fresh QtPrompts, so prompts() has an object to refer to. The
// caller owns the returned instance; references taken from prompts() earlier still point to it and
// die with it.
std::unique_ptr<Prompts> setPrompts(std::unique_ptr<Prompts> replacement)
{
    std::unique_ptr<Prompts> previous = std::move(current());
    current() = replacement ? std::move(replacement) : std::make_unique<QtPrompts>();
    return previous;
}

Prompts::Answer QtPrompts::message(const QString &text, Buttons buttons, Icon icon,
                                   const QString &title)
{
    QMessageBox box(owner());
    box.setWindowTitle(title.isEmpty() ? programTitle() : title);
    // Captions and paths are shown as they are, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::YesCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
        break;
    }
    const BusyCursor::Paused forUser;
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Yes;
    case QMessageBox::No:
        return No;
    case QMessageBox::Ok:
        return Ok;
    // Any other result, the Cancel button included, counts as a refusal: No when the box offered
    // just Yes and No, otherwise Cancel.
    default:
        return buttons == Buttons::YesNo ? No : Cancel;
    }
}

std::optional<QString> QtPrompts::input(const QString &prompt, const QString &defaultAnswer)
{
    QInputDialog dialog(owner());
    dialog.setWindowTitle(programTitle());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    // QInputDialog has no setting for its label's text format, so the label is looked up among the
    // children.
    if (auto *label = dialog.findChild<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(defaultAnswer);
    const BusyCursor::Paused forUser;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtPrompts::inputFolder(const QString &prompt, const QString &defaultAnswer)
{
    FolderPrompt dialog(prompt, defaultAnswer, owner());
    const BusyCursor::Paused forUser;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.txtFolder->text();
}

std::optional<QString> QtPrompts::chooseFolder(const QString &folder)
{
    // A folder that does not exist yet opens the dialog where it would be.
    QString start = QDir::fromNativeSeparators(folder);
    // Climbs to the nearest existing folder: if only C:/a exists, C:/a/b/c leads to C:/a/b and
    // then C:/a. A root is its own parent, so the comparison ends the loop when even the drive is
    // absent.
    while (!start.isEmpty() && !QFileInfo(start).isDir()) {
        const QString above = QFileInfo(start).path();
        if (above == start)
            break;
        start = above;
    }
    QFileDialog dialog(owner(), QString(), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks
                      | platform::openDialogOptions());
    const BusyCursor::Paused forUser;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

std::optional<QString> QtPrompts::openFile(const FileRequest &request)
{
    // A name that does not exist yet is a new menu, which the first save creates.
    return chooseFile(request, QFileDialog::AcceptOpen,
                      QFileDialog::DontResolveSymlinks | platform::openDialogOptions());
}

std::optional<QString> QtPrompts::saveFile(const FileRequest &request)
{
    // Unlike openFile, this leaves out the platform options, so the desktop's own save dialog may
    // appear on every system.
    return chooseFile(request, QFileDialog::AcceptSave,
                      QFileDialog::DontResolveSymlinks | QFileDialog::DontConfirmOverwrite);
}

int QtPrompts::runModal(QDialog &dialog)
{
    const BusyCursor::Paused forUser;
    return dialog.exec();
}

void QtPrompts::beep()
{
    QApplication::beep();
}

void QtPrompts::endProgram()
{
    // Windows get their close events first. One that refuses to close does not stop exit(0), which
    // makes the event loop return; statements after this call in the caller still run.
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}
