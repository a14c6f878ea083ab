/*
 * Builds the main window's toolbar from a parsed text list and turns its clicks into menu
 * commands. Creat_Toolbar gives a button with a picture the name from its entry, and that one name
 * serves as image key, button key and source text of the tooltip. Toolbar1_ButtonClick picks the
 * command by the key it is handed, whatever its case. Only the tooltip is translated, so the
 * choice of command does not depend on the user's language.
 */
#include "controls/ToolbarControl.h"
#include "controls/WorkProgress.h"
#include "core/frmMain.h"
#include "shell/ButtonList.h"

#include <QCoreApplication>

namespace {
// The buttons' tooltips are their keys, read in the user's language.
[[maybe_unused]] const char *const toolTips[] = {QT_TRANSLATE_NOOP("frmMain", "New"),
                                                 QT_TRANSLATE_NOOP("frmMain", "Open"),
                                                 QT_TRANSLATE_NOOP("frmMain", "Save"),
                                                 QT_TRANSLATE_NOOP("frmMain", "Add Menu"),
                                                 QT_TRANSLATE_NOOP("frmMain", "Add Submenu"),
                                                 QT_TRANSLATE_NOOP("frmMain", "Add Separator"),
                                                 QT_TRANSLATE_NOOP("frmMain", "Delete"),
                                                 QT_TRANSLATE_NOOP("frmMain", "Rename"),
                                                 QT_TRANSLATE_NOOP("frmMain", "Move Up"),
                                                 QT_TRANSLATE_NOOP("frmMain", "Move Down"),
                                                 QT_TRANSLATE_NOOP("frmMain", "Move To..."),
                                                 QT_TRANSLATE_NOOP("frmMain", "Definition"),
                                                 QT_TRANSLATE_NOOP("frmMain", "Sort Command List")};
} // namespace

void frmMain::Creat_Toolbar(ToolbarControl *tblBar, ImageList *imgList, const QString &imgKeys)
{
    tblBar->setImageList(imgList);
    // Each step is tried on its own: a bad entry gives a button without a key,
    // picture or tooltip, and the rest of the toolbar is still built.
    for (const ButtonSpec &spec : parseButtonList(imgKeys, imgList->count())) {
        const int button = tblBar->addButton();
        // The button is in the bar by now, so an entry with an unknown or refused style leaves it
        // there with nothing more set.
        if (!spec.styleKnown || !tblBar->setButtonStyle(button, spec.style))
            continue;
        // Style 4 takes only a width from its entry; an image or name given with it is not used.
        if (spec.style == 4) {
            tblBar->setButtonWidth(button, spec.width);
        } else if (spec.image > 0) {
            // The image must carry the name first, because the button then refers to it by that
            // name and not by its number.
            imgList->setKey(spec.image, spec.name);
            tblBar->setButtonKey(button, spec.name);
            tblBar->setButtonImage(button, spec.name);
            tblBar->setButtonToolTip(button, tr(spec.name.toUtf8().constData()));
        }
    }
}

void frmMain::Toolbar1_ButtonClick(const QString &key)
{
    const BusyCursor busy;
    // Lowered once for the whole chain, so the names below must be written in lower case; a key
    // that matches none of them runs no command.
    const QString k = key.toLower();
    if (k == QLatin1String("new"))
        mnuFileNew_Click();
    else if (k == QLatin1String("open"))
        mnuFileOpen_Click();
    else if (k == QLatin1String("save"))
        mnuFileSave_Click();
    else if (k == QLatin1String("add menu"))
        mnuEditAddMenu_Click();
    else if (k == QLatin1String("add submenu"))
        mnuEditAddSubMenu_Click();
    else if (k == QLatin1String("add separator"))
        mnuEditAddseparator_Click();
    else if (k == QLatin1String("delete"))
        mnuEditDelete_Click();
    else if (k == QLatin1String("rename"))
        mnuEditRename_Click();
    else if (k == QLatin1String("definition"))
        ShowDefinition();
    else if (k == QLatin1String("move up"))
        MoveSelectedNode(Direction::Up);
    else if (k == QLatin1String("move down"))
        MoveSelectedNode(Direction::Down);
    else if (k == QLatin1String("move to..."))
        mnuEditMoveTo_Click();
    else if (k == QLatin1String("sort command list")) {
        // The button's state goes to the menu entry first, so the two agree when ApplySortMode
        // runs. The button is looked up by the key as it came, not by the lowered copy.
        mnuViewSortList->setChecked(Toolbar1->isPressed(key));
        ApplySortMode();
    }
}
