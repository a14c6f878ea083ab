// Peak memory at the large size: a process of its own that makes the window,
// runs every measured operation once and reports its peak resident size,
// beside the floor's: the same menu and command list read into minimal models
// under plain views by a process of its own (this program with --floor).
#include "EditorSession.h"
#include "FloorViews.h"
#include "Operations.h"
#include "core/History.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {
// The kernel's high-water mark of the resident set, in kB; 0 where it is not known.
long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : 0;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Prints the floor's peak in kB.
int floorPeak(const BenchSize &size)
{
    QTemporaryDir dir;
    const QString menu = dir.filePath(QStringLiteral("menu.mnu"));
    const QString list = dir.filePath(QStringLiteral("Totalcmd.inc"));
    if (!writeFile(menu, menudata::menuFile(size.items, size.commands))
        || !writeFile(list, menudata::commandList(size.commands)))
        return 1;
    FloorTree tree;
    FloorTable table;
    if (tree.open(menu) != size.items + 1 || table.load(list) != size.commands)
        return 1;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    std::printf("%ld\n", peakResidentKb());
    return 0;
}

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    return status.readAll().split(' ').value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// The last top-level menu; once only the first one and the big one are
// left, their last items in turn.
QString deleteTarget(EditorSession &s, const QString &big)
{
    const TreeControl &tree = *s.window().TreeView1;
    const int top = tree.children(s.window().RootNode).value_or(0);
    if (top > 2)
        return s.topMenu(top - 1);
    const QString other = s.topMenu(0) == big ? s.topMenu(1) : s.topMenu(0);
    const std::vector<QString> items
        = tree.childKeys(tree.children(other).value_or(0) > 0 ? other : big);
    return items.empty() ? QString() : items.back();
}

// What a history of this many edits holds on to: the double-click add, Move
// Up or Down of the big menu and Delete of a top-level menu in turn, on the
// menu with the big menu. Measured as what clearing the history gives back to
// the system, in kB; -1 when an edit made no step.
long historyKb(EditorSession &s, int edits)
{
    frmMain &w = s.window();
    s.open(EditorSession::bigMenuName);
    s.restoreStartOrder();
    QString big = s.topMenu(1);
    const auto lastRow = s.lastRow();
    if (!lastRow)
        return -1;
    s.settle();
    for (int n = 0; n < edits; ++n) {
        const int position = w.history().position();
        switch (n % 3) {
        case 0:
            // In and out in turn, so that each double-click makes a step.
            w.TreeView1_NodeClick(s.topMenu(0));
            w.ListView1_ItemClick(*lastRow);
            w.ListView1_DblClick();
            break;
        case 1:
            w.TreeView1_NodeClick(w.TreeView1->exists(big) ? big : w.SelectedNode);
            if (n % 2)
                w.mnuEditMoveUp_Click();
            else
                w.mnuEditMoveDown_Click();
            break;
        case 2:
            w.TreeView1_NodeClick(deleteTarget(s, big));
            s.prompts().messageAnswers.push_back(Prompts::Yes);
            w.mnuEditDelete_Click();
            s.prompts().messageAnswers.clear();
            break;
        }
        if (w.history().position() != position + 1) {
            std::fprintf(stderr, "edit %d made no step\n", n);
            return -1;
        }
        if (n % 3 == 1)
            big = w.SelectedNode;
    }
    s.settle();
    malloc_trim(0);
    const long held = residentKb();
    w.history().clear();
    malloc_trim(0);
    return held - residentKb();
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Menuvell"));
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());

    const BenchSize &size = benchSizes[largeSize];
    if (argc > 1 && std::strcmp(argv[1], "--floor") == 0)
        return floorPeak(size);
    // The editor doing what the floor does: the list loaded and the menu opened.
    if (argc > 1 && std::strcmp(argv[1], "--open") == 0) {
        EditorSession s(size);
        s.settle();
        std::printf("%ld\n", peakResidentKb());
        return 0;
    }
    {
        EditorSession s(size);
        for (const auto &op : makeOperations()) {
            op->setUp(s);
            s.settle();
            double seconds = 0;
            const QString error = runOnce(*op, s, seconds);
            if (!error.isEmpty()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(op->id()), qPrintable(error));
                return 1;
            }
        }
    }
    const double everything = double(peakResidentKb()) / 1024.0;
    // The peak of this program run as a process of its own with the option, in MB; 0 if it failed.
    auto peakOf = [](const char *option) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(option)});
        if (!child.waitForFinished(120000) || child.exitCode() != 0)
            return 0.0;
        return child.readAllStandardOutput().trimmed().toDouble() / 1024.0;
    };
    const double opened = peakOf("--open");
    const double floorMb = peakOf("--floor");
    if (opened <= 0 || floorMb <= 0) {
        std::fprintf(stderr, "the opened window or the floor did not end cleanly\n");
        return 1;
    }
    const double ratio = opened / floorMb;
    std::printf("Peak memory at the %s size (%d commands, %d items): %.1f MB with the list loaded "
                "and the menu opened; the floor's, the same data in minimal models under plain "
                "views: %.1f MB; ratio %.2f (goal <= 1.3: %s). With every operation run once "
                "(each Paste, every undo step and the preview included): %.1f MB\n",
                size.name, size.commands, size.items, opened, floorMb, ratio,
                ratio <= 1.3 ? "met" : "NOT met", everything);
    // A window of its own, so that no state the operations left matters.
    constexpr int edits = 1000;
    EditorSession s(size);
    const long held = historyKb(s, edits);
    if (held < 0) {
        std::fprintf(stderr, "an edit of the history run made no step\n");
        return 1;
    }
    std::printf("A history of %d edits (add, Move Up or Down, Delete of a menu) at that size "
                "holds %.1f MB\n",
                edits, double(held) / 1024.0);
    return 0;
}
