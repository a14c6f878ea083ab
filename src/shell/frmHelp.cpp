#include "shell/frmHelp.h"

#include "controls/Prompts.h"
#include "controls/Twips.h"
#include "controls/ViewAccessibility.h"
#include "rules/Platform.h"
#include "rules/TextFile.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QShortcut>

frmHelp::frmHelp()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Help"));
    accessibility::exposeWindow(this);
    // A window that only shows a text closes with the keys that close a document.
    for (const QKeySequence &key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    resize(twips::toPixels(9120), twips::toPixels(6645));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->move(twips::toPixels(30), twips::toPixels(90));
    Text1->setReadOnly(true);
    Text1->setAccessibleName(tr("Help text"));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QString fixedsys = QStringLiteral("Fixedsys");
    QFont font = QFontDatabase::hasFamily(fixedsys)
        ? QFont(fixedsys)
        : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    Text1->setFont(font);

    Form_Load();
}

void frmHelp::Form_Load()
{
    OpenFile(readmeToOpen(platform::readmeCandidates()));
}

void frmHelp::OpenFile(const QString &Filename)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const TextFile file = readTextFile(Filename);
    QGuiApplication::restoreOverrideCursor();
    if (file.status != TextFile::Ok) {
        prompts().message(tr("Can't open file: %1").arg(Filename), Prompts::Buttons::Ok,
                          Prompts::Icon::None);
        Text1->setPlainText(tr("ReadMe file not found "));
        return;
    }
    Text1->setPlainText(file.text);
}

void frmHelp::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmHelp::Form_Resize()
{
    // A size below zero is refused, as when the window shrinks past the text box's corner.
    const double width = twips::fromPixels(frameGeometry().width()) - 200;
    if (width >= 0)
        Text1->resize(twips::toPixels(width), Text1->height());
    const double height = twips::fromPixels(this->height()) - 200;
    if (height >= 0)
        Text1->resize(Text1->width(), twips::toPixels(height));
}

QString readmeToOpen(const QStringList &candidates)
{
    for (const QString &path : candidates)
        if (QFileInfo(path).isFile())
            return path;
    return candidates.value(0);
}
