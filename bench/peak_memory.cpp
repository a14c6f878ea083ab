// The memory probes: each run of this program is a process of its own that
// does one thing and prints what it held, in kB, for menuvell_bench to collect.
//   editor SIZE            the window with the list loaded and the menu opened
//   editor-realistic SIZE  the same, the menu with the realistic captions
//   fair SIZE              the fair floor with the same list and menu
//   floor SIZE             the same files in minimal models under plain views
//   operations             the window after every measured operation ran once
//                          at the large size
//   history                what a history of historyEdits edits holds at that size
// All but the last print their peak resident size.
#include "EditorSession.h"
#include "FairFloor.h"
#include "FloorViews.h"
#include "Memory.h"
#include "Operations.h"
#include "core/History.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <optional>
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

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    return status.readAll().split(' ').value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The floors the editor is measured beside; each loads the list and reads the menu.
struct Fair
{
    FairFloor floor;
    bool load(const BenchSize &size, const QString &list, const QString &menu)
    {
        return floor.loadList(list) == size.commands && floor.open(menu) == size.items + 1;
    }
};

struct Bare
{
    FloorTree tree;
    FloorTable table;
    bool load(const BenchSize &size, const QString &list, const QString &menu)
    {
        return tree.open(menu) == size.items + 1 && table.load(list) == size.commands;
    }
};

// The peak of a floor that reads the size's files; -1 when it read other numbers.
template<typename Floor> long floorPeak(const BenchSize &size)
{
    QTemporaryDir dir;
    if (!menudata::writeFiles(dir.path(), size, Captions::Clashing, true))
        return -1;
    Floor floor;
    if (!floor.load(size, dir.filePath(QStringLiteral("Totalcmd.inc")),
                    dir.filePath(QStringLiteral("menu.mnu"))))
        return -1;
    settle();
    return peakResidentKb();
}

// The peak after every operation ran once on one window, the menus with the
// other captions left out.
long operationsPeak(const BenchSize &size)
{
    EditorSession s(size);
    for (const auto &op : makeOperations()) {
        if (op->captions() != s.captions())
            continue;
        op->setUp(s);
        s.settle();
        double seconds = 0;
        const QString error = runOnce(*op, s, seconds);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(op->id()), qPrintable(error));
            return -1;
        }
    }
    return peakResidentKb();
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
long historyKb(const BenchSize &size, int edits)
{
    EditorSession s(size);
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

const BenchSize *sizeNamed(const char *name)
{
    for (const BenchSize &size : benchSizes)
        if (std::strcmp(size.name, name) == 0)
            return &size;
    return nullptr;
}

std::optional<long> probe(int argc, char **argv)
{
    const char *what = argv[1];
    if (std::strcmp(what, "operations") == 0)
        return operationsPeak(benchSizes[largeSize]);
    if (std::strcmp(what, "history") == 0)
        return historyKb(benchSizes[largeSize], historyEdits);
    const BenchSize *size = argc > 2 ? sizeNamed(argv[2]) : nullptr;
    if (!size)
        return std::nullopt;
    const bool realistic = std::strcmp(what, "editor-realistic") == 0;
    if (realistic || std::strcmp(what, "editor") == 0) {
        EditorSession s(*size, realistic ? Captions::Realistic : Captions::Clashing);
        s.settle();
        return peakResidentKb();
    }
    if (std::strcmp(what, "fair") == 0)
        return floorPeak<Fair>(*size);
    if (std::strcmp(what, "floor") == 0)
        return floorPeak<Bare>(*size);
    return std::nullopt;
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
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: menuvell_bench_memory editor|editor-realistic|fair|floor SIZE | "
                     "operations | history\n");
        return 2;
    }
    const std::optional<long> kb = probe(argc, argv);
    if (!kb) {
        std::fprintf(stderr, "menuvell_bench_memory: unknown probe\n");
        return 2;
    }
    if (*kb < 0)
        return 1;
    std::printf("%ld\n", *kb);
    return 0;
}
