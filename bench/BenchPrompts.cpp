/*
 * Answers prompts from queues that a caller fills beforehand: a request takes the front entry of
 * the queue for its kind and returns it. One that finds its queue empty prints what was asked and
 * aborts, and so does an attempt to end the program. Folder, open and save dialogs draw on one
 * queue, so their answers must be queued in the order in which the dialogs come up.
 */
#include "BenchPrompts.h"

#include <QDialog>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void unexpected(const char *kind, const QString &text)
{
    std::fprintf(stderr, "menuvell_bench: unexpected %s: %s\n", kind, qPrintable(text));
    std::abort();
}
} // namespace

BenchPrompts &BenchPrompts::instance()
{
    // setPrompts takes the ownership; the static keeps a bare pointer, which holds good as long as
    // these prompts stay installed.
    static BenchPrompts *installed = [] {
        auto owned = std::make_unique<BenchPrompts>();
        BenchPrompts *raw = owned.get();
        setPrompts(std::move(owned));
        return raw;
    }();
    return *installed;
}

Prompts::Answer BenchPrompts::message(const QString &text, Buttons, Icon, const QString &)
{
    if (messageAnswers.empty())
        unexpected("message box", text);
    lastMessage = text;
    const Answer answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

std::optional<QString> BenchPrompts::input(const QString &prompt, const QString &)
{
    if (inputAnswers.empty())
        unexpected("input box", prompt);
    const QString answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

std::optional<QString> BenchPrompts::chooseFolder(const QString &)
{
    return file("folder dialog");
}

std::optional<QString> BenchPrompts::openFile(const FileRequest &)
{
    return file("open dialog");
}

std::optional<QString> BenchPrompts::saveFile(const FileRequest &)
{
    return file("save dialog");
}

std::optional<QString> BenchPrompts::file(const char *kind)
{
    if (fileAnswers.empty())
        unexpected(kind, QString());
    QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

int BenchPrompts::runModal(QDialog &dialog)
{
    if (modalScripts.empty())
        unexpected("modal window", dialog.windowTitle());
    // Taken off the queue before it runs, so a script that brings up a second modal window gets
    // the next entry and not itself.
    auto script = std::move(modalScripts.front());
    modalScripts.pop_front();
    dialog.show();
    const int result = script(dialog);
    dialog.hide();
    return result;
}

void BenchPrompts::beep()
{
    ++beeps;
}

void BenchPrompts::endProgram()
{
    unexpected("end of the program", QString());
}
