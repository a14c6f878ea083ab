// Temporary: handlers still being written. Each one moves to its subsystem's
// file as it is built, and this file goes away.
#include "core/frmMain.h"

// files
void frmMain::ReadMenuFile() {}
bool frmMain::SaveMenuFile() { return false; }
void frmMain::WriteMenuLevel(const QString &, QStringList &) {}
qint16 frmMain::AskSaveChanges() { return 0; }
void frmMain::mnuFileNew_Click() {}
void frmMain::mnuFileOpen_Click() {}
void frmMain::mnuFileSave_Click() {}
void frmMain::mnuFileSaveAs_Click() {}
void frmMain::mnuFileExit_Click() {}
void frmMain::Toolbar1_ButtonMenuClick(const QString &, const QString &) {}
// catalogue
void frmMain::LoadCommandList() {}
std::optional<QString> frmMain::ResolveCommand(const QString &) { return std::nullopt; }
void frmMain::MarkMenuCommands() {}
void frmMain::ClearMarks() {}
void frmMain::ApplySortMode() {}
bool frmMain::SortButtonPressed() const { return false; }
void frmMain::SetSortButtonPressed(bool) {}
void frmMain::mnuViewSortList_Click() {}
void frmMain::ListView1_ColumnClick(int) {}
void frmMain::ListView1_ItemClick(ListControl::RowId) {}
void frmMain::ListView1_DblClick() {}
void frmMain::ListView1_KeyUp(int, Qt::KeyboardModifiers) {}
void frmMain::ListView1_AfterLabelEdit(bool &, ListControl::RowId, const QString &) {}
void frmMain::ListView1_MouseUp(Qt::MouseButton, const QPoint &) {}
void frmMain::ToggleCurrentItem() {}
void frmMain::mnueditRepeat_Click() {}
void frmMain::ShowDefinition() {}
void frmMain::mnuEditDefinition_Click() {}
void frmMain::mnulvdefinition_Click() {}
void frmMain::mnuFileStatistics_Click() {}
void frmMain::markRow(ListControl::RowId, const QString &, const QString &) {}
void frmMain::unmarkRow(ListControl::RowId) {}
// editing
void frmMain::mnuEditAddMenu_Click() {}
void frmMain::mnuEditAddSubMenu_Click() {}
void frmMain::mnuEditAddseparator_Click() {}
void frmMain::addStructure(bool, const QString &, const QString &, const QString &, const QString &) {}
void frmMain::mnuEditDelete_Click() {}
bool frmMain::RemoveSelectedNode() { return false; }
void frmMain::MoveSelectedNode(Direction) {}
void frmMain::mnuEditMoveUp_Click() {}
void frmMain::mnuEditMoveDown_Click() {}
void frmMain::mnuEditMoveTo_Click() {}
// shell
void frmMain::mnuViewOptions_Click() {}
void frmMain::mnuHelpHelpTopics_Click() {}
void frmMain::mnuHelpAbout_Click() {}
