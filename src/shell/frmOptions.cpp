#include "shell/frmOptions.h"

#include "controls/ButtonRow.h"
#include "controls/Twips.h"
#include "core/Language.h"
#include "core/frmMain.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width),
                 twips::toPixels(height));
}

// A label keeps the height its text needs; only its corner is given.
QLabel *label(QWidget *parent, int left, int top)
{
    auto *l = new QLabel(parent);
    l->move(twips::toPixels(left), twips::toPixels(top));
    return l;
}

QComboBox *dropDownList(QWidget *parent, int left, int top, int width)
{
    auto *box = new QComboBox(parent);
    box->move(twips::toPixels(left), twips::toPixels(top));
    box->resize(twips::toPixels(width), box->sizeHint().height());
    return box;
}

// A box fills without choosing anything, as the list it replaces did; only a
// later selection counts as the user's choice.
void fill(QComboBox *box, const QStringList &entries)
{
    const QSignalBlocker block(box);
    box->addItems(entries);
    box->setCurrentIndex(-1);
}
} // namespace

frmOptions::frmOptions(frmMain &main)
    : QDialog(&main,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_main(main)
{
    setFixedSize(twips::toPixels(4680), twips::toPixels(2895));

    // The frame's children are placed in the frame's own coordinates.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(30, 90, 4605, 2145));
    Label1 = label(Frame1, 210, 420);
    Combo1 = dropDownList(Frame1, 1830, 390, 765);
    Label2 = label(Frame1, 210, 840);
    Combo2 = dropDownList(Frame1, 1830, 810, 765);
    Label3 = label(Frame1, 210, 1260);
    Combo3 = dropDownList(Frame1, 1830, 1230, 1905);
    for (const auto &[caption, box] :
         {std::pair{Label1, Combo1}, {Label2, Combo2}, {Label3, Combo3}})
        caption->setBuddy(box);
    Check1 = new QCheckBox(Frame1);
    Check1->move(twips::toPixels(210), twips::toPixels(1710));

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(1718, 2400, 1245, 405));
    Command1->setDefault(true);

    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmOptions::Combo1_Click);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &frmOptions::Combo2_Click);
    connect(Combo3, &QComboBox::currentIndexChanged, this, &frmOptions::Combo3_Click);
    connect(Check1, &QCheckBox::toggled, this, &frmOptions::Check1_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOptions::Command1_Click);

    retranslateUi();
    Form_Load();
}

void frmOptions::retranslateUi()
{
    setWindowTitle(tr("Options"));
    Frame1->setTitle(tr("Visual Efficts"));
    Label1->setText(tr("Menu Tree Style "));
    Label2->setText(tr("Font Size"));
    Label3->setText(tr("Font Name"));
    // A drop-down list is read out by its label.
    for (const auto &[caption, box] :
         {std::pair{Label1, Combo1}, {Label2, Combo2}, {Label3, Combo3}}) {
        caption->adjustSize();
        box->setAccessibleName(caption->text().trimmed());
    }
    // A translated label wider than the room the form leaves it moves the lists
    // right, and the frame and the window grow only as far as that takes the
    // widest list; in English the form stands as it was drawn.
    const int boxLeft = twips::toPixels(1830);
    int needed = boxLeft;
    if (language::current() != QLatin1String("en"))
        for (QLabel *caption : {Label1, Label2, Label3})
            needed = std::max(needed, caption->geometry().right() + 1 + twips::toPixels(90));
    const int shift = needed - boxLeft;
    for (QComboBox *box : {Combo1, Combo2, Combo3})
        box->move(boxLeft + shift, box->y());
    const int grow = std::max(0, shift - twips::toPixels(4605 - 1830 - 1905 - 210));
    Frame1->resize(twips::toPixels(4605) + grow, Frame1->height());
    setFixedSize(twips::toPixels(4680) + grow, twips::toPixels(2895));
    Check1->setText(tr("Grid Lines"));
    Check1->adjustSize();
    Command1->setText(tr("OK"));
    fitButtonRow({Command1});
}

void frmOptions::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void frmOptions::Form_Load()
{
    fill(Combo1,
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
          QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    Combo1->setCurrentIndex(7);

    fill(Combo2,
         {QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
          QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
          QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24")});
    Combo2->setCurrentIndex(2);

    // Qt names a family that several foundries make once for each, as
    // "Name [foundry]"; the box lists the family once.
    QStringList families;
    for (QString family : QFontDatabase::families()) {
        const qsizetype foundry = family.lastIndexOf(QStringLiteral(" ["));
        if (foundry > 0 && family.endsWith(u']'))
            family.truncate(foundry);
        families << family;
    }
    families.removeDuplicates();
    families.sort(Qt::CaseInsensitive);
    fill(Combo3, families);

    const int match = Combo3->findText(QStringLiteral("ms sans serif"), Qt::MatchFixedString);
    if (match >= 0)
        Combo3->setCurrentIndex(match);

    // Only the main window's size counts, not where it stands.
    const QRect mainFrame = m_main.frameGeometry();
    const QRect ownFrame = frameGeometry();
    QPoint origin;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        origin = screen->geometry().topLeft();
    move(origin.x() + mainFrame.width() / 2 - ownFrame.width() / 2,
         origin.y() + mainFrame.height() / 2 - ownFrame.height() / 2);

    Check1->setChecked(true);
}

void frmOptions::Combo1_Click()
{
    m_main.TreeView1->setStyle(Combo1->currentText().toInt() - 1);
}

void frmOptions::Combo2_Click()
{
    const int points = Combo2->currentText().toInt();
    m_main.TreeView1->setFontSize(points);
    m_main.ListView1->setFontSize(points);
}

void frmOptions::Combo3_Click()
{
    const QString name = Combo3->currentText();
    m_main.TreeView1->setFontName(name);
    m_main.ListView1->setFontName(name);
}

void frmOptions::Check1_Click()
{
    m_main.ListView1->setGridLines(Check1->isChecked());
}

void frmOptions::Command1_Click()
{
    hide();
}

void frmOptions::closeEvent(QCloseEvent *event)
{
    // The close box keeps the dialog, with its selections, for the next opening;
    // only the main window's end unloads it.
    event->ignore();
    hide();
}
