#pragma once

#include "MainWindowFixture.h"
#include "TestPrinters.h"
#include "controls/ToolbarControl.h"
#include "rules/NodeKey.h"
#include "rules/NumberReading.h"

#include <QAction>
#include <QMenu>
#include <utility>
#include <vector>

// Lines each followed by CR LF, as the writer ends them.
inline QByteArray crlf(std::initializer_list<const char *> lines)
{
    QByteArray out;
    for (const char *line : lines)
        out += QByteArray(line) + "\r\n";
    return out;
}

// Menu files opened and saved through the real window: File, Open with a
// scripted dialog, and the Save button's drop-down.
class MenuFileTest : public MainWindowTest
{
protected:
    void SetUp() override { start(); }

    // The native path of a file in the test folder.
    QString pathOf(const QString &name) const { return folder() + name; }

    // A fixture's path in native form, as the file dialogs give it.
    QString fixture(const char *name) const
    {
        return QDir::toNativeSeparators(QStringLiteral(MENUVELL_FIXTURES "/")
                                        + QLatin1String(name));
    }

    QByteArray fixtureBytes(const char *name) const
    {
        QFile f(fixture(name));
        if (!f.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "missing fixture " << name;
        return f.readAll();
    }

    // File, Open of a path; asks nothing else, as the document is unchanged.
    void openPath(const QString &path)
    {
        prompts->fileAnswers.push_back(path);
        w->mnuFileOpen->trigger();
    }

    void openBytes(const QString &name, const QByteArray &bytes)
    {
        writeFile(name, bytes);
        openPath(pathOf(name));
    }

    QAction *saveEntry(const QString &text)
    {
        QMenu *menu = w->Toolbar1->buttonMenu(QStringLiteral("Save"));
        if (!menu)
            return nullptr;
        for (QAction *a : menu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    // A click on the drop-down entry of a save format: 1 text, 2 decimal, 3 hexadecimal.
    void saveInFormat(int format)
    {
        static const char *const entries[]
            = {"Save Command As Text", "Save Command As Decimal", "Save Command As Hexadecimal"};
        QAction *entry = saveEntry(QLatin1String(entries[format - 1]));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
    }

    // Saves in a format under a new name, through the Save As dialog.
    void saveAsNew(int format, const QString &name)
    {
        w->SaveOK = false;
        prompts->fileAnswers.push_back(pathOf(name));
        saveInFormat(format);
    }

    // The tree, depth first, one line per node: two spaces per level, the kind and
    // the caption; a command shows its code's value, which every form keeps.
    QStringList outline() const
    {
        QStringList out;
        std::vector<std::pair<QString, int>> stack{{w->RootNode, 0}};
        while (!stack.empty()) {
            const auto [key, depth] = stack.back();
            stack.pop_back();
            const QString tag = nodekey::itemTag(key);
            QString kind;
            switch (nodekey::kindOf(key)) {
            case NodeKind::Root:
                kind = QStringLiteral("root");
                break;
            case NodeKind::Menu:
                kind = QStringLiteral("menu");
                break;
            case NodeKind::Command:
                kind = QStringLiteral("command %1")
                           .arg(readWholeNumber(nodekey::commandCode(tag)).value_or(0));
                break;
            case NodeKind::Separator:
                kind = QStringLiteral("separator");
                break;
            case NodeKind::StartMenu:
                kind = QStringLiteral("startmenu");
                break;
            case NodeKind::HelpBreak:
                kind = QStringLiteral("helpbreak");
                break;
            case NodeKind::KeptLine:
                kind = QStringLiteral("kept [") + nodekey::keptLine(tag) + u']';
                break;
            case NodeKind::Comment:
                kind = QStringLiteral("comment");
                break;
            case NodeKind::Other:
                kind = QStringLiteral("other");
                break;
            }
            out << QString(depth * 2, u' ') + kind + u' '
                    + w->TreeView1->text(key).value_or(QStringLiteral("?"));
            const std::vector<QString> children = w->TreeView1->childKeys(key);
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.emplace_back(*it, depth + 1);
        }
        return out;
    }
};
