#pragma once

#include "controls/Prompts.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// Records every prompt and answers from a queue; an unexpected prompt fails the test.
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

    std::vector<Shown> shown;
    std::deque<Answer> messageAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::function<int(QDialog &)>> modalScripts;
    int beeps = 0;
    bool ended = false;

    Answer message(const QString &text, Buttons buttons, Icon icon, const QString &title) override
    {
        shown.push_back(
            {"message", text, buttons, icon, title.isEmpty() ? programTitle() : title, {}});
        if (messageAnswers.empty()) {
            ADD_FAILURE() << "unexpected message box: " << text.toStdString();
            return buttons == Buttons::Ok ? Ok : Cancel;
        }
        Answer a = messageAnswers.front();
        messageAnswers.pop_front();
        return a;
    }
    std::optional<QString> input(const QString &prompt, const QString &defaultAnswer) override
    {
        Shown s{"input", prompt, Buttons::Ok, Icon::None, programTitle(), {}};
        s.file.fileName = defaultAnswer;
        shown.push_back(s);
        if (inputAnswers.empty()) {
            ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
            return std::nullopt;
        }
        return takeFront(inputAnswers);
    }
    // The folder prompt is scripted as an input box (the default); a folder
    // dialog as a file dialog of kind "folder", with the folder it opens at.
    std::optional<QString> chooseFolder(const QString &folder) override
    {
        FileRequest request;
        request.initialFolder = folder;
        return file("folder", request);
    }
    std::optional<QString> openFile(const FileRequest &request) override
    {
        return file("open", request);
    }
    std::optional<QString> saveFile(const FileRequest &request) override
    {
        return file("save", request);
    }
    int runModal(QDialog &dialog) override
    {
        shown.push_back({"modal", dialog.windowTitle(), Buttons::Ok, Icon::None, {}, {}});
        if (modalScripts.empty()) {
            ADD_FAILURE() << "unexpected modal window: " << dialog.windowTitle().toStdString();
            return QDialog::Rejected;
        }
        auto script = std::move(modalScripts.front());
        modalScripts.pop_front();
        dialog.show();
        return script(dialog);
    }
    void beep() override
    {
        ++beeps;
        shown.push_back({"beep", {}, Buttons::Ok, Icon::None, {}, {}});
    }
    void endProgram() override
    {
        ended = true;
        shown.push_back({"end", {}, Buttons::Ok, Icon::None, {}, {}});
    }

    // Messages shown so far, in order.
    std::vector<Shown> messages() const
    {
        std::vector<Shown> out;
        for (const auto &s : shown)
            if (s.kind == "message")
                out.push_back(s);
        return out;
    }

    // Every queued answer was used.
    void expectDrained() const
    {
        EXPECT_TRUE(messageAnswers.empty()) << "message answers left over";
        EXPECT_TRUE(inputAnswers.empty()) << "input answers left over";
        EXPECT_TRUE(fileAnswers.empty()) << "file answers left over";
        EXPECT_TRUE(modalScripts.empty()) << "modal scripts left over";
    }

private:
    // Takes the text out of the engaged answer only, which keeps g++ from
    // seeing an uninitialised string in a moved optional.
    static std::optional<QString> takeFront(std::deque<std::optional<QString>> &answers)
    {
        const bool given = answers.front().has_value();
        QString text = given ? std::move(*answers.front()) : QString();
        answers.pop_front();
        if (!given)
            return std::nullopt;
        return text;
    }

    std::optional<QString> file(const char *kind, const FileRequest &request)
    {
        shown.push_back({kind, {}, Buttons::Ok, Icon::None, {}, request});
        if (fileAnswers.empty()) {
            ADD_FAILURE() << "unexpected file dialog: " << kind;
            return std::nullopt;
        }
        return takeFront(fileAnswers);
    }
};

// Installs scripted prompts for the life of a test.
class PromptsScope
{
public:
    PromptsScope()
    {
        auto owned = std::make_unique<ScriptedPrompts>();
        p = owned.get();
        previous = setPrompts(std::move(owned));
    }
    ~PromptsScope() { setPrompts(std::move(previous)); }
    ScriptedPrompts *operator->() { return p; }
    ScriptedPrompts &get() { return *p; }

private:
    ScriptedPrompts *p;
    std::unique_ptr<Prompts> previous;
};
