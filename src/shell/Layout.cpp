/*
 * Places the toolbar and the two panes in the window and carries out the View commands that
 * rearrange them. Positions are reckoned in twips and turned into pixels for the widgets.
 * Switching the toolbar only needs a new layout, while turning or swapping the panes sets the
 * splitter up again with its widgets in the new order.
 */
#include "controls/MySplitter.h"
#include "controls/ToolbarControl.h"
#include "controls/Twips.h"
#include "core/frmMain.h"

#include <QFrame>

void frmMain::Form_Resize()
{
    QWidget *client = centralWidget();
    if (!client || !Toolbar1)
        return;
    // Comes before the toolbar's height is read below, so that the panes are placed by its new
    // height.
    Toolbar1->setGeometry(0, 0, client->width(), Toolbar1->sizeHint().height());
    const double innerHeight = twips::fromPixels(client->height());
    const double outerWidth = twips::fromPixels(frameGeometry().width());
    // The check mark decides, not the toolbar's actual visibility.
    if (mnuViewToolbar->isChecked()) {
        const double toolbarHeight = twips::fromPixels(Toolbar1->height());
        Picture1->move(twips::toPixels(60), twips::toPixels(toolbarHeight + 90));
        // With a client height of 9000 and a toolbar of 600, the panes start at 690 and get 8280,
        // ending 30 above the bottom edge. Without the toolbar they start at 90 and get 8880,
        // ending at the same place.
        PaneSplitter().Resize(float(innerHeight - 120 - toolbarHeight), float(outerWidth - 240));
    } else {
        Picture1->move(twips::toPixels(60), twips::toPixels(90));
        PaneSplitter().Resize(float(innerHeight - 120), float(outerWidth - 250));
    }
}

void frmMain::mnuViewToolbar_Click()
{
    const bool shown = !mnuViewToolbar->isChecked();
    Toolbar1->setVisible(shown);
    // Must precede Form_Resize, which reads this mark to decide whether to leave room for the
    // toolbar.
    mnuViewToolbar->setChecked(shown);
    Form_Resize();
}

void frmMain::mnuViewVerticalPanels_Click()
{
    qint32 direction = 1;
    if (mnuViewVerticalPanels->isChecked()) {
        mnuViewVerticalPanels->setChecked(false);
        direction = 2;
    } else {
        mnuViewVerticalPanels->setChecked(true);
    }
    // The tree comes first again, so the next Swap Panels must put the list first.
    SwapFlag = 1;
    PaneSplitter().CreateSplitter(Picture1, Frame1, TreeView1->widget(), ListView1->widget(),
                                  direction, 4600, 60, 0, 0, 0, 0);
}

void frmMain::mnuViewSwapPanels_Click()
{
    // Read before the splitter is set up again, so that a swap keeps the direction in use.
    const qint32 direction = PaneSplitter().Split_Direction;
    if (SwapFlag != 0) {
        SwapFlag = 0;
        PaneSplitter().CreateSplitter(Picture1, Frame1, ListView1->widget(), TreeView1->widget(),
                                      direction, 6700, 60, 0, 0, 0, 0);
    } else {
        SwapFlag = 1;
        PaneSplitter().CreateSplitter(Picture1, Frame1, TreeView1->widget(), ListView1->widget(),
                                      direction, 4600, 60, 0, 0, 0, 0);
    }
}
