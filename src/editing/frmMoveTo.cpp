#include "editing/frmMoveTo.h"

#include "controls/ButtonRow.h"
#include "controls/TreeControl.h"
#include "controls/Twips.h"
#include "core/frmMain.h"
#include "rules/NodeKey.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <utility>
#include <vector>

namespace {
// Qt lays out expanded levels recursively, so a long enough chain of expanded
// menus overflows the stack; menus deeper than this start collapsed.
constexpr int expandedLevels = 1000;

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width),
                 twips::toPixels(height));
}

QFont headingFont(const QFont &systemFont)
{
    const QString family = QStringLiteral("MS Sans Serif");
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family) : systemFont;
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}
} // namespace

frmMoveTo::frmMoveTo(frmMain &main)
    : QDialog(&main,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_main(main)
{
    setFixedSize(twips::toPixels(5730), twips::toPixels(5745));

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(90, 90, 5535, 435));
    Picture1->setAutoFillBackground(true);
    QPalette band = Picture1->palette();
    band.setColor(QPalette::Window, band.color(QPalette::Highlight));
    band.setColor(QPalette::WindowText, band.color(QPalette::HighlightedText));
    Picture1->setPalette(band);

    Label1 = new QLabel(Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(210, 60, 5445, 345));
    Label1->setFont(headingFont(font()));

    TreeView1 = new TreeControl(this);
    TreeView1->setImageList(&main.ImageList1);
    TreeView1->widget()->setGeometry(twipsRect(90, 600, 5535, 4485));
    // The copies stand for the main tree's menus; their captions are edited there.
    connect(TreeView1, &TreeControl::beforeLabelEdit, this, [](bool &cancel) { cancel = true; });
    connect(TreeView1, &TreeControl::nodeClick, this, &frmMoveTo::TreeView1_NodeClick);
    TreeView1->setDescriber(nodekey::describe);
    main.nameTreeItems(TreeView1);
    // The arrow keys click the node they move to; Space clicks the one the tree
    // stands on, such as the first one it shows when it takes the focus.
    auto *pick = new QShortcut(QKeySequence(Qt::Key_Space), TreeView1->widget(), nullptr, nullptr,
                               Qt::WidgetShortcut);
    connect(pick, &QShortcut::activated, this, [this] {
        if (const auto current = TreeView1->selectedKey())
            TreeView1_NodeClick(*current);
    });

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(3090, 5250, 1245, 375));
    connect(Command1, &QPushButton::clicked, this, &frmMoveTo::Command1_Click);

    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twipsRect(4410, 5250, 1245, 375));
    connect(Command2, &QPushButton::clicked, this, &frmMoveTo::Command2_Click);

    Form_Load();
}

void frmMoveTo::Form_Load()
{
    const TreeControl &menu = *m_main.TreeView1;
    const QString &root = m_main.RootNode;
    TreeView1->add(std::nullopt, TreeControl::Child, root, menu.text(root).value_or(QString()),
                   menu.image(root).value_or(QString()),
                   menu.selectedImage(root).value_or(QString()));
    FillMenuTree();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + area.width() / 2 - width() / 2,
             area.top() + area.height() / 2 - height() / 2);
    }
    Command1->setEnabled(false);
    retranslateUi();
}

void frmMoveTo::retranslateUi()
{
    setWindowTitle(tr("Move to..."));
    Label1->setText(tr("Move the selected item to the menu:"));
    TreeView1->widget()->setAccessibleName(tr("Menus"));
    Command1->setText(tr("OK"));
    Command2->setText(tr("Cancel"));
    fitButtonRow({Command2, Command1});
}

bool frmMoveTo::event(QEvent *e)
{
    const bool result = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    else if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    return result;
}

void frmMoveTo::Form_Activate()
{
    Command2->setFocus();
}

void frmMoveTo::FillMenuTree()
{
    if (const auto first = m_main.TreeView1->child(m_main.RootNode))
        AddMenuBranch(*first);
    // Nodes come in the order they were added, so a parent's depth is known before its children's.
    QHash<QString, int> depth;
    TreeView1->forEachNode([&](const QString &key) {
        const auto parent = TreeView1->parent(key);
        const int level = parent ? depth.value(*parent) + 1 : 0;
        depth.insert(key, level);
        if (level < expandedLevels)
            TreeView1->setExpanded(key, true);
    });
}

void frmMoveTo::AddMenuBranch(const QString &node)
{
    const TreeControl &menu = *m_main.TreeView1;
    const auto parent = menu.parent(node);
    if (!parent)
        return;
    // Menus can nest deeper than the stack goes, so walk with a stack of our own:
    // each entry is a menu still to copy and the key of its parent. Pushed in
    // reverse, they come off in the tree's order, each menu before its contents.
    std::vector<std::pair<QString, QString>> pending;
    auto pushMenus
        = [&](const std::vector<QString> &siblings, const QString &from, const QString &under) {
              for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
                  if (nodekey::kindOf(*it) == NodeKind::Menu)
                      pending.emplace_back(*it, under);
                  if (*it == from)
                      break;
              }
          };
    pushMenus(menu.childKeys(*parent), node, *parent);
    while (!pending.empty()) {
        const auto [key, under] = pending.back();
        pending.pop_back();
        TreeView1->add(under, TreeControl::Child, key, menu.text(key).value_or(QString()),
                       menu.image(key).value_or(QString()),
                       menu.selectedImage(key).value_or(QString()));
        const std::vector<QString> children = menu.childKeys(key);
        if (!children.empty())
            pushMenus(children, children.front(), key);
    }
}

void frmMoveTo::TreeView1_NodeClick(const QString &node)
{
    // The tree paints only the colours it is given, so show the choice that way.
    TreeView1->setColours(DestinationNode, TreeControl::Colours::Plain);
    DestinationNode = node;
    TreeView1->setColours(DestinationNode, TreeControl::Colours::Selected);
    Command1->setEnabled(true);
}

void frmMoveTo::Command1_Click()
{
    if (DestinationNode.isEmpty())
        return;
    m_main.strDestinationMenu = DestinationNode;
    accept();
}

void frmMoveTo::Command2_Click()
{
    m_main.strDestinationMenu = QStringLiteral("Cancel");
    reject();
}
