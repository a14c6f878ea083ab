// Any bytes as Totalcmd.inc in the stored installation folder, loaded into a
// cleared list of the real window; then sorted by each column, reloaded in the
// file's order and every command resolved by its name.

#include "FuzzWindow.h"

#include "rules/IncLine.h"

#include <QFile>

using fuzzing::fail;

namespace {
const QString commandFile = QStringLiteral("Totalcmd.inc");

void checkRows(frmMain &w)
{
    w.ListView1->forEachRow([&w](ListControl::RowId row) {
        const auto code = w.ListView1->cellText(row, 2);
        const auto padded = w.ListView1->cellText(row, 3);
        if (!w.ListView1->cellText(row, 1) || !code || !padded)
            fail("a row lacks a cell");
        if (*padded != paddedCode(*code))
            fail("a hidden sort code differs from its code", *code + u' ' + *padded);
    });
    if (w.CurrentItem && !w.ListView1->exists(*w.CurrentItem))
        fail("the current row is no row of the list");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::Environment::get().window();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto &env = fuzzing::Environment::get();
    frmMain &w = env.window();
    fuzzing::writeBytes(env.path(commandFile), data, size);
    env.prompts().clear();

    w.ListView1->clear();
    w.CurrentItem.reset();
    w.LoadCommandList();
    if (!env.prompts().shown.empty())
        fail("loading an existing file prompted", env.prompts().lastText());
    if (w.strTCFolder != env.folder())
        fail("the installation folder changed", w.strTCFolder);
    checkRows(w);
    if (w.CurrentItem && w.CurrentItem != w.ListView1->row(1))
        fail("a load made another row than the first one current");
    const int rows = w.ListView1->count();

    for (int column = 1; column <= 4; ++column)
        w.ListView1_ColumnClick(column);
    // Off and on again: the unsorted view reads the file again.
    w.mnuViewSortList_Click();
    w.mnuViewSortList_Click();
    if (!env.prompts().shown.empty())
        fail("the reload prompted", env.prompts().lastText());
    if (w.ListView1->count() != rows)
        fail("the reload gave another number of rows");
    checkRows(w);

    w.ListView1->forEachRow([&w](ListControl::RowId row) {
        const QString name = w.ListView1->cellText(row, 1).value_or(QString());
        // The command follows a menu line's last comma, so a name with a comma
        // cannot be written in a menu.
        if (name.contains(u','))
            return;
        if (!w.ResolveCommand(QStringLiteral("MENUITEM \"x\",") + name))
            fail("a command of the list does not resolve by its name", name);
    });
    return 0;
}
