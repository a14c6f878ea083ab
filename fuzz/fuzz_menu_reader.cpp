// Any bytes as a menu file, read into the real tree offscreen in the code page
// of one of a few locales and marked in the list; saved unedited with Keep
// Unchanged Lines, which must give the same bytes; then saved in one of the
// three command forms and read again, which must give the same tree.

#include "FuzzWindow.h"

#include "rules/MenuOutline.h"
#include "rules/NodeKey.h"
#include "rules/NumberReading.h"

#include <QAction>
#include <QStringEncoder>
#include <utility>
#include <vector>

namespace {

using fuzzing::fail;
using fuzzing::readMenu;

struct OutlineEntry
{
    int depth;
    NodeKind kind;
    QByteArray caption; // in the file's bytes, which a save must keep
    QByteArray detail; // a command's code value, a kept line's bytes
    bool operator==(const OutlineEntry &) const = default;
};

QByteArray fileBytes(const QString &text, TextEncoding encoding)
{
    if (encoding.codePage == utf8CodePage) {
        QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        return utf8.encode(text);
    }
    return encodeText(text, encoding.codePage).bytes;
}

// The tree depth first. Captions are compared as the bytes they stand for in the
// file: a file whose mark and invalid UTF-8 were on a line the reader ignores
// is written as valid UTF-8, and then reads back in the other encoding.
std::vector<OutlineEntry> outline(frmMain &w)
{
    std::vector<OutlineEntry> out;
    std::vector<std::pair<QString, int>> stack{{w.RootNode, 0}};
    while (!stack.empty()) {
        const auto [key, depth] = stack.back();
        stack.pop_back();
        const QString tag = nodekey::itemTag(key);
        OutlineEntry entry{
            depth,
            nodekey::kindOf(key),
            fileBytes(w.TreeView1->text(key).value_or(QString()), w.DocumentEncoding),
            {}};
        if (entry.kind == NodeKind::Command)
            entry.detail
                = QByteArray::number(readWholeNumber(nodekey::commandCode(tag)).value_or(0));
        else if (entry.kind == NodeKind::KeptLine)
            entry.detail = fileBytes(nodekey::keptLine(tag), w.DocumentEncoding);
        out.push_back(std::move(entry));
        const std::vector<QString> children = w.TreeView1->childKeys(key);
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.emplace_back(*it, depth + 1);
    }
    return out;
}

QString describe(const std::vector<OutlineEntry> &entries)
{
    QString text;
    for (const OutlineEntry &e : entries)
        text += QStringLiteral("%1 %2 [%3] %4\n")
                    .arg(e.depth)
                    .arg(int(e.kind))
                    .arg(QString::fromLatin1(e.caption.toPercentEncoding()),
                         QString::fromLatin1(e.detail.toPercentEncoding()));
    return text;
}

bool endsInsideAMenu(const QString &path)
{
    const TextFile file = readTextFile(path);
    for (const OutlineItem &item : readMenuOutline(file.text))
        if (item.kind == MenuLineKind::PopupStart && !item.endSpan)
            return true;
    return false;
}

void checkState(frmMain &w)
{
    for (const QString *node : {&w.RootNode, &w.SelectedNode, &w.CurrentMenu})
        if (!w.TreeView1->exists(*node))
            fail("a state variable names no node", *node);
    w.ListView1->forEachRow([&w](ListControl::RowId row) {
        if (w.ListView1->smallIcon(row) == 1
            && !w.TreeView1->exists(w.ListView1->key(row).value_or(QString())))
            fail("a marked row is keyed to no node", w.ListView1->key(row).value_or(QString()));
    });
}

// Back to the state each input starts from (an empty menu, the list as read),
// so that a run frees what it allocated and the fuzzer looks for leaks only
// when something was really kept.
void reset(frmMain &w, const QString &emptyFile)
{
    readMenu(w, emptyFile);
    w.ListView1->clear();
    w.CurrentItem.reset();
    w.LoadCommandList();
    // With no event loop running, the events the tree posts would pile up.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void check(frmMain &w, const QString &input, size_t size)
{
    auto &env = fuzzing::Environment::get();
    readMenu(w, input);
    checkState(w);
    if (!env.prompts().shown.empty())
        fail("reading a file prompted", env.prompts().lastText());
    if (w.TreeView1->children(w.RootNode).value_or(0) == 0)
        return;

    const std::vector<OutlineEntry> read = outline(w);
    w.mnuFileKeepLines->setChecked(true);
    w.strMenuFile = env.path(QStringLiteral("kept.mnu"));
    const bool saved = w.SaveMenuFile();
    w.mnuFileKeepLines->setChecked(false);
    if (!saved)
        fail("the save keeping unchanged lines failed", env.prompts().lastText());
    // A menu still open at the end of the file gets its END_POPUP line.
    const QByteArray before = fuzzing::readBytes(input), after = fuzzing::readBytes(w.strMenuFile);
    if (!endsInsideAMenu(input) && after != before) {
        qsizetype at = 0;
        while (at < before.size() && at < after.size() && before[at] == after[at])
            ++at;
        fail("an unedited file saved keeping its lines changed",
             QStringLiteral("from byte %1, read:\n%2\nsaved:\n%3")
                 .arg(at)
                 .arg(QString::fromLatin1(before.mid(at, 60).toPercentEncoding(" ")),
                      QString::fromLatin1(after.mid(at, 60).toPercentEncoding(" "))));
    }

    w.strMenuFile = env.path(QStringLiteral("saved.mnu"));
    w.SaveFormat = frmMain::CommandForm(1 + size % 3);
    if (!w.SaveMenuFile())
        fail("the save failed", env.prompts().lastText());
    readMenu(w, w.strMenuFile);
    checkState(w);
    const std::vector<OutlineEntry> again = outline(w);
    if (again != read)
        fail("the saved file reads back to another tree",
             QStringLiteral("read:\n") + describe(read) + QStringLiteral("read back:\n")
                 + describe(again));
    if (!env.prompts().shown.empty())
        fail("saving prompted", env.prompts().lastText());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    auto &env = fuzzing::Environment::get();
    fuzzing::writeBytes(env.path(QStringLiteral("empty.mnu")), nullptr, 0);
    reset(env.window(), env.path(QStringLiteral("empty.mnu")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto &env = fuzzing::Environment::get();
    frmMain &w = env.window();
    env.prompts().clear();
    // The locale picks the code page of the read, the double-byte ones among them.
    static const char *const locales[] = {"C", "ja_JP", "zh_CN", "ko_KR", "zh_TW", "el_GR"};
    qputenv("LC_ALL", locales[size / 3 % std::size(locales)]);
    const QString input = env.path(QStringLiteral("input.mnu"));
    fuzzing::writeBytes(input, data, size);
    check(w, input, size);
    reset(w, env.path(QStringLiteral("empty.mnu")));
    return 0;
}
