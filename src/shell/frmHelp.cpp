#include "shell/frmHelp.h"

#include "controls/Prompts.h"
#include "controls/Twips.h"
#include "controls/ViewAccessibility.h"
#include "core/Language.h"
#include "rules/Platform.h"
#include "rules/TextFile.h"

#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QShortcut>

frmHelp::frmHelp()
{
    setAttribute(Qt::WA_DeleteOnClose);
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
    setWindowTitle(tr("Help"));
    Text1->setAccessibleName(tr("Help text"));
    // The guide in the user's language where it has one, else the English one
    // under a line, in the user's language, that says so.
    const QString code = language::current();
    if (code != QLatin1String("en"))
        for (const QString &path :
             platform::readmeCandidates(QStringLiteral("readme_%1.txt").arg(code)))
            // The translated guides are written in UTF-8, whatever the locale's code page.
            if (QFileInfo(path).isFile() && OpenFile(path, utf8CodePage))
                return;
    if (OpenFile(readmeToOpen(platform::readmeCandidates())) && code != QLatin1String("en"))
        Text1->setPlainText(tr("This help is shown in English.") + QStringLiteral("\n\n")
                            + Text1->toPlainText());
}

void frmHelp::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Form_Load();
}

bool frmHelp::OpenFile(const QString &Filename, std::optional<int> codePage)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const TextFile file = readTextFile(Filename, codePage);
    QGuiApplication::restoreOverrideCursor();
    if (file.status != TextFile::Ok) {
        prompts().message(tr("Can't open file: %1").arg(Filename), Prompts::Buttons::Ok,
                          Prompts::Icon::None);
        Text1->setPlainText(tr("ReadMe file not found "));
        return false;
    }
    Text1->setPlainText(file.text);
    return true;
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
