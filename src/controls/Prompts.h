#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QDialog;
class QWidget;

// Every message box, input box, file dialog, beep, modal window and ending of the
// program goes through this interface, so that tests can script the answers.
class Prompts
{
public:
    enum class Icon { None, Critical, Question, Exclamation, Information };
    enum class Buttons { Ok, YesNo, YesNoCancel, YesCancel };
    // Answers use the classic message-box codes the editor's logic compares with.
    enum Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

    struct FileRequest
    {
        QString initialFolder; // native form
        QString fileName;
        QString filter; // e.g. "*.mnu"
    };

    virtual ~Prompts() = default;

    // The box carries the program's title unless another is given.
    virtual Answer message(const QString &text, Buttons buttons, Icon icon,
                           const QString &title = QString())
        = 0;
    // nullopt when the user cancels the box.
    virtual std::optional<QString> input(const QString &prompt, const QString &defaultAnswer) = 0;
    // An input box for a folder, which may offer to browse for one.
    virtual std::optional<QString> inputFolder(const QString &prompt, const QString &defaultAnswer)
    {
        return input(prompt, defaultAnswer);
    }
    // A folder dialog opened at folder (native form, or the nearest folder
    // above it that exists); the chosen folder in native form, or nullopt.
    virtual std::optional<QString> chooseFolder(const QString &folder) = 0;
    // The chosen path in native form, or nullopt when cancelled.
    virtual std::optional<QString> openFile(const FileRequest &request) = 0;
    // The save dialog itself never asks about overwriting; the caller does.
    virtual std::optional<QString> saveFile(const FileRequest &request) = 0;
    // Runs a modal window to its end and returns its result code.
    virtual int runModal(QDialog &dialog) = 0;
    virtual void beep() = 0;
    // Ends the program at once.
    virtual void endProgram() = 0;

    static QString programTitle() { return QStringLiteral("Menuvell"); }
};

// The prompts in force; the Qt implementation unless a test installed another.
Prompts &prompts();
// Installs a replacement (tests); returns the previous one.
std::unique_ptr<Prompts> setPrompts(std::unique_ptr<Prompts> replacement);

// The real dialogs.
class QtPrompts : public Prompts
{
public:
    Answer message(const QString &text, Buttons buttons, Icon icon, const QString &title) override;
    std::optional<QString> input(const QString &prompt, const QString &defaultAnswer) override;
    std::optional<QString> inputFolder(const QString &prompt,
                                       const QString &defaultAnswer) override;
    std::optional<QString> chooseFolder(const QString &folder) override;
    std::optional<QString> openFile(const FileRequest &request) override;
    std::optional<QString> saveFile(const FileRequest &request) override;
    int runModal(QDialog &dialog) override;
    void beep() override;
    void endProgram() override;
};
