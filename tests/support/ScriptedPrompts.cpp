/*
 * Answers the program's prompts without a user. A prompt that needs an answer is first appended to
 * shown, then takes the front of the queue for its type, so answers must be queued in the order
 * the prompts will come. The folder, open and save dialogs share one queue and differ only in the
 * recorded kind. An empty queue is reported through unexpected() and still yields a closing
 * answer, so the calling code carries on. expectDrained() reports the opposite case, answers that
 * were never asked for.
 */
#include "ScriptedPrompts.h"

namespace {
void unexpected(const QString &what)
{
    if (ScriptedPrompts::whenUnexpected)
        ScriptedPrompts::whenUnexpected(what);
}

// Takes the text out of the engaged answer only, which keeps g++ from seeing an
// uninitialised string in a moved optional.
std::optional<QString> takeFront(std::deque<std::optional<QString>> &answers)
{
    // The queue must not be empty here, as front() of an empty deque is undefined; both callers
    // check first.
    const bool given = answers.front().has_value();
    QString text = given ? std::move(*answers.front()) : QString();
    // The text is moved out before the pop destroys the front element. A queued nullopt, which
    // stands for a cancelled prompt, uses up its turn too.
    answers.pop_front();
    if (!given)
        return std::nullopt;
    return text;
}
} // namespace

Prompts::Answer ScriptedPrompts::message(const QString &text, Buttons buttons, Icon icon,
                                         const QString &title)
{
    shown.push_back({"message", text, buttons, icon, title.isEmpty() ? programTitle() : title, {}});
    if (messageAnswers.empty()) {
        unexpected(QStringLiteral("unexpected message box: ") + text);
        return buttons == Buttons::Ok ? Ok : Cancel;
    }
    const Answer answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompts::input(const QString &prompt, const QString &defaultAnswer)
{
    Shown s{"input", prompt, Buttons::Ok, Icon::None, programTitle(), {}};
    // Shown has no field of its own for the default answer, so it is found in file.fileName.
    s.file.fileName = defaultAnswer;
    shown.push_back(s);
    if (inputAnswers.empty()) {
        unexpected(QStringLiteral("unexpected input box: ") + prompt);
        return std::nullopt;
    }
    return takeFront(inputAnswers);
}

std::optional<QString> ScriptedPrompts::chooseFolder(const QString &folder)
{
    FileRequest request;
    request.initialFolder = folder;
    return file("folder", request);
}

std::optional<QString> ScriptedPrompts::openFile(const FileRequest &request)
{
    return file("open", request);
}

std::optional<QString> ScriptedPrompts::saveFile(const FileRequest &request)
{
    return file("save", request);
}

std::optional<QString> ScriptedPrompts::file(const char *kind, const FileRequest &request)
{
    shown.push_back({kind, {}, Buttons::Ok, Icon::None, {}, request});
    if (fileAnswers.empty()) {
        unexpected(QStringLiteral("unexpected file dialog: ") + QLatin1String(kind));
        return std::nullopt;
    }
    return takeFront(fileAnswers);
}

int ScriptedPrompts::runModal(QDialog &dialog)
{
    shown.push_back({"modal", dialog.windowTitle(), Buttons::Ok, Icon::None, {}, {}});
    if (modalScripts.empty()) {
        unexpected(QStringLiteral("unexpected modal window: ") + dialog.windowTitle());
        return QDialog::Rejected;
    }
    // The script leaves the queue before it runs, because it may itself lead to another modal
    // window, which must then take the next script.
    auto script = std::move(modalScripts.front());
    modalScripts.pop_front();
    // The dialog is shown without exec(), so no nested event loop starts: the script drives the
    // dialog and its return value stands as the result.
    dialog.show();
    return script(dialog);
}

void ScriptedPrompts::beep()
{
    ++beeps;
    shown.push_back({"beep", {}, Buttons::Ok, Icon::None, {}, {}});
}

void ScriptedPrompts::endProgram()
{
    ended = true;
    shown.push_back({"end", {}, Buttons::Ok, Icon::None, {}, {}});
    // Nothing exits here: the end is only recorded, and the caller runs on.
    if (endIsUnexpected)
        unexpected(QStringLiteral("unexpected end of the program"));
}

std::vector<ScriptedPrompts::Shown> ScriptedPrompts::messages() const
{
    std::vector<Shown> out;
    for (const auto &s : shown)
        if (s.kind == QLatin1String("message"))
            out.push_back(s);
    return out;
}

int ScriptedPrompts::count(const QString &kind) const
{
    int n = 0;
    for (const auto &s : shown)
        n += s.kind == kind ? 1 : 0;
    return n;
}

QString ScriptedPrompts::lastText() const
{
    return shown.empty() ? QString() : shown.back().text;
}

void ScriptedPrompts::expectDrained() const
{
    if (!messageAnswers.empty())
        unexpected(QStringLiteral("message answers left over"));
    if (!inputAnswers.empty())
        unexpected(QStringLiteral("input answers left over"));
    if (!fileAnswers.empty())
        unexpected(QStringLiteral("file answers left over"));
    if (!modalScripts.empty())
        unexpected(QStringLiteral("modal scripts left over"));
}

// endIsUnexpected and the static whenUnexpected are settings rather than records, so they keep
// their values.
void ScriptedPrompts::clear()
{
    shown.clear();
    messageAnswers.clear();
    inputAnswers.clear();
    fileAnswers.clear();
    modalScripts.clear();
    beeps = 0;
    ended = false;
}
