/*
 * Lays out a small fixed-size dialog from positions given in twips and fills it with the program's
 * title, version and description. The constructor makes the widgets without texts, then Form_Load
 * sets the picture and calls retranslateUi for the wording. A language change runs only
 * retranslateUi again, so the picture and the layout stay as they were made.
 */
#include "shell/frmAbout.h"

#include "controls/ButtonRow.h"
#include "controls/ImageList.h"
#include "controls/Prompts.h"
#include "controls/Twips.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace {
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width),
                 twips::toPixels(height));
}

QLabel *label(QWidget *parent, int left, int top, int width, int height)
{
    auto *l = new QLabel(parent);
    l->setGeometry(twipsRect(left, top, width, height));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// The divider's two strokes, a grey one over a white one, read as a groove cut
// into the dialog.
class EtchedLine : public QWidget
{
public:
    explicit EtchedLine(QWidget *parent)
        : QWidget(parent)
    {
        // Both corners are converted from the dialog's origin. At 15 twips to the pixel the left
        // edge is 90 / 15 = 6 and the top 2445 / 15 = 163. The + 1 in the width takes in the end
        // pixel, and the height of 3 holds one grey row and two white ones.
        m_left = twips::toPixels(90);
        m_top = twips::toPixels(2445);
        setGeometry(m_left, m_top, twips::toPixels(5654) - m_left + 1, 3);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int right = twips::toPixels(5654) - m_left;
        painter.fillRect(QRect(QPoint(0, 0), QPoint(right, 0)), QColor(128, 128, 128));
        // The white stroke starts one step right of and below the grey: at 15 twips to the pixel,
        // 7 - 6 = 1 and 164 - 163 = 1, so it covers rows 1 and 2. A QRect made from two points
        // includes both.
        const int whiteLeft = twips::toPixels(105) - m_left;
        const int whiteTop = twips::toPixels(2460) - m_top;
        painter.fillRect(QRect(QPoint(whiteLeft, whiteTop), QPoint(right, whiteTop + 1)),
                         Qt::white);
    }

private:
    // The widget's corner in the dialog, in pixels; paintEvent subtracts it to turn dialog
    // positions into the widget's own.
    int m_left;
    int m_top;
};
} // namespace

// CustomizeWindowHint drops the default title bar buttons, so only the hints named here are asked
// for.
frmAbout::frmAbout(QWidget *owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setFixedSize(twips::toPixels(5730), twips::toPixels(3075));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(twipsRect(240, 240, 540, 540));
    lblTitle = label(this, 1050, 240, 4425, 480);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblVersion = label(this, 1050, 780, 4425, 225);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblDescription = label(this, 1050, 1125, 4485, 1170);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    Line1 = new EtchedLine(this);
    Line1->setObjectName(QStringLiteral("Line1"));

    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(4245, 2625, 1260, 345));
    // The default button answers Enter; the dialog itself turns Esc into a close.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    // Must stay last: it uses the widgets made above without testing for null.
    Form_Load();
}

void frmAbout::Form_Load()
{
    const QSize iconSize = picIcon->size();
    // Asked for at the label's size and the screen's pixel ratio, so the drawing is not scaled up
    // on a dense display.
    picIcon->setPixmap(
        ImageList::picture(QStringLiteral(":/menuvell.svg")).pixmap(iconSize, devicePixelRatio()));
    retranslateUi();
}

void frmAbout::retranslateUi()
{
    const QString title = Prompts::programTitle();
    setWindowTitle(tr("About %1").arg(title));
    picIcon->setAccessibleName(tr("Program icon"));
    Line1->setAccessibleName(tr("Divider"));
    cmdOK->setText(tr("OK"));
    fitButtonRow({cmdOK});
    lblTitle->setText(title + u'\n' + tr("The Menuvell authors 2026"));
    // Set before the resize below, which measures this text. The drawn height of 225 twips is the
    // floor, so a language with lower glyphs brings the label back to it.
    lblVersion->setText(tr("Version %1.%2.%3")
                            .arg(MENUVELL_VERSION_MAJOR)
                            .arg(MENUVELL_VERSION_MINOR)
                            .arg(MENUVELL_VERSION_PATCH));
    // As tall as its text needs, for scripts with taller glyphs; there is room below.
    lblVersion->resize(lblVersion->width(),
                       std::max(twips::toPixels(225), lblVersion->sizeHint().height()));
    // The contact text is joined on outside tr(), so a translation cannot alter it.
    lblDescription->setText(
        tr("Menuvell is a tool for modifying your Total Commander Main Menu or create a new one")
        + QStringLiteral("\n\n") + QStringLiteral(MENUVELL_CONTACT));
}

void frmAbout::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void frmAbout::cmdOK_Click()
{
    accept();
}
