#include "controls/Prompts.h"
#include "core/History.h"
#include "core/frmMain.h"

#include <QMenu>

void frmMain::ListView1_ItemClick(ListControl::RowId row)
{
    CurrentItem = row;
    ListActive = true;
}

void frmMain::ListView1_DblClick()
{
    // The double-click acts on the row last clicked, wherever it lands.
    ToggleCurrentItem();
}

void frmMain::ListView1_KeyUp(int keyCode, Qt::KeyboardModifiers)
{
    if (keyCode == Qt::Key_Space)
        ToggleCurrentItem();
}

void frmMain::ListView1_AfterLabelEdit(bool &cancel, ListControl::RowId row, const QString &newText)
{
    // The row's text becomes a caption, and a caption cannot hold a double quote.
    if (newText.contains(u'"')) {
        cancel = true;
        prompts().beep();
        return;
    }
    EditScope step(*this, History::named(tr("Rename"), ListView1->text(row).value_or(QString())));
    // Set here rather than by the control afterwards, so that it is part of the step.
    ListView1->setText(row, newText);
    // Rename edits the highlighted row, which need not be the one last clicked:
    // the item renamed is the edited row's own.
    if (const auto key = ListView1->key(row); key && TreeView1->exists(*key))
        TreeView1->setText(*key, newText);
    Modified = true;
}

void frmMain::ListView1_MouseUp(Qt::MouseButton button, const QPoint &globalPos)
{
    if (button == Qt::RightButton)
        mnulvcontext->popup(globalPos);
}
