#include "shell/frmCheckMenu.h"

#include "core/frmMain.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

frmCheckMenu::frmCheckMenu(frmMain &owner)
    : QDialog(&owner)
    , m_owner(owner)
{
    setWindowTitle(QStringLiteral("Check Menu"));
    lblSummary = new QLabel(this);
    lstProblems = new QListWidget(this);
    lstProblems->setAccessibleName(QStringLiteral("Problems"));
    lblSummary->setBuddy(lstProblems);
    auto *buttons = new QDialogButtonBox(this);
    cmdClose = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(lstProblems);
    layout->addWidget(buttons);
    resize(520, 320);
    connect(lstProblems, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        m_owner.showNode(item->data(Qt::UserRole).toString());
    });
    connect(owner.TreeView1, &TreeControl::changed, this, &frmCheckMenu::scheduleRefresh);
    refresh();
}

void frmCheckMenu::scheduleRefresh()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_pending)
            refresh();
    });
}

void frmCheckMenu::refresh()
{
    m_pending = false;
    const int row = lstProblems->currentRow();
    lstProblems->clear();
    const auto problems = m_owner.menuProblems();
    for (const auto &[key, message] : problems) {
        const QString caption = m_owner.TreeView1->text(key).value_or(QString());
        auto *item = new QListWidgetItem(caption + QStringLiteral(": ") + message, lstProblems);
        item->setData(Qt::UserRole, key);
    }
    lblSummary->setText(problems.empty() ? QStringLiteral("No problems found.")
                            : problems.size() == 1
                            ? QStringLiteral("1 problem:")
                            : QStringLiteral("%1 problems:").arg(problems.size()));
    if (row >= 0 && row < lstProblems->count())
        lstProblems->setCurrentRow(row);
}
