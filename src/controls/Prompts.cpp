#include "controls/Prompts.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {
std::unique_ptr<Prompts> &current()
{
    static std::unique_ptr<Prompts> instance = std::make_unique<QtPrompts>();
    return instance;
}

QWidget *owner()
{
    return QApplication::activeWindow();
}

QString nameFilter(const QString &filter)
{
    return filter.isEmpty() ? QString() : QStringLiteral("%1 (%1)").arg(filter);
}
} // namespace

Prompts &prompts()
{
    return *current();
}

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
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Yes;
    case QMessageBox::No:
        return No;
    case QMessageBox::Ok:
        return Ok;
    default:
        return buttons == Buttons::YesNo ? No : Cancel;
    }
}

std::optional<QString> QtPrompts::input(const QString &prompt, const QString &defaultAnswer)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(owner(), programTitle(), prompt, QLineEdit::Normal,
                                                 defaultAnswer, &ok);
    if (!ok)
        return std::nullopt;
    return answer;
}

std::optional<QString> QtPrompts::openFile(const FileRequest &request)
{
    const QString start = QDir(request.initialFolder).filePath(request.fileName);
    const QString chosen
        = QFileDialog::getOpenFileName(owner(), QString(), start, nameFilter(request.filter),
                                       nullptr, QFileDialog::DontResolveSymlinks);
    if (chosen.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(chosen);
}

std::optional<QString> QtPrompts::saveFile(const FileRequest &request)
{
    const QString start = QDir(request.initialFolder).filePath(request.fileName);
    const QString chosen
        = QFileDialog::getSaveFileName(owner(), QString(), start, nameFilter(request.filter),
                                       nullptr, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(chosen);
}

int QtPrompts::runModal(QDialog &dialog)
{
    return dialog.exec();
}

void QtPrompts::beep()
{
    QApplication::beep();
}

void QtPrompts::endProgram()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}
