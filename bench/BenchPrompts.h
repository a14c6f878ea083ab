#pragma once

#include "controls/Prompts.h"

#include <deque>
#include <functional>

// Answers the editor's prompts from queues, as a user would, so that an
// operation runs to its end unattended. A prompt nobody expected means the
// figures would not measure the operation named, so it stops the run.
class BenchPrompts : public Prompts
{
public:
    // The prompts in force for the whole run, installed on first use.
    static BenchPrompts &instance();

    std::deque<Answer> messageAnswers;
    std::deque<QString> fileAnswers;
    std::deque<QString> inputAnswers;
    std::deque<std::function<int(QDialog &)>> modalScripts;
    QString lastMessage;
    int beeps = 0;

    Answer message(const QString &text, Buttons buttons, Icon icon, const QString &title) override;
    std::optional<QString> input(const QString &prompt, const QString &defaultAnswer) override;
    std::optional<QString> chooseFolder(const QString &folder) override;
    std::optional<QString> openFile(const FileRequest &request) override;
    std::optional<QString> saveFile(const FileRequest &request) override;
    int runModal(QDialog &dialog) override;
    void beep() override;
    void endProgram() override;

private:
    std::optional<QString> file(const char *kind);
};
