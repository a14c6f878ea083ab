#pragma once

#include "controls/Prompts.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <vector>

// Records every prompt and answers it from a queue, as a user would, so that the
// tests, the benchmarks and the fuzz targets drive the real window unattended.
// A prompt with no answer queued gets the answer that closes it (Ok or Cancel,
// nothing typed or chosen) and is reported to whenUnexpected: the tests fail
// there, the benchmarks stop, the fuzz targets leave it unset and go on.
class ScriptedPrompts : public Prompts
{
public:
    struct Shown
    {
        QString kind; // "message", "input", "folder", "open", "save", "modal", "beep", "end"
        QString text;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        QString title;
        FileRequest file;
    };

    // Set once by each program that uses these prompts.
    static inline std::function<void(const QString &what)> whenUnexpected;

    std::vector<Shown> shown;
    std::deque<Answer> messageAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::function<int(QDialog &)>> modalScripts;
    int beeps = 0;
    bool ended = false;
    // The benchmarks measure nothing once the program has ended.
    bool endIsUnexpected = false;

    Answer message(const QString &text, Buttons buttons, Icon icon, const QString &title) override;
    std::optional<QString> input(const QString &prompt, const QString &defaultAnswer) override;
    // The folder prompt is scripted as an input box (the default); a folder
    // dialog as a file dialog of kind "folder", with the folder it opens at.
    std::optional<QString> chooseFolder(const QString &folder) override;
    std::optional<QString> openFile(const FileRequest &request) override;
    std::optional<QString> saveFile(const FileRequest &request) override;
    int runModal(QDialog &dialog) override;
    void beep() override;
    void endProgram() override;

    // Messages shown so far, in order.
    std::vector<Shown> messages() const;
    // How many prompts of this kind were shown.
    int count(const QString &kind) const;
    // The text of the last prompt shown, or an empty text.
    QString lastText() const;
    // Reports every queue with answers left over to whenUnexpected.
    void expectDrained() const;
    // Forgets what was shown and every queued answer.
    void clear();

private:
    std::optional<QString> file(const char *kind, const FileRequest &request);
};
