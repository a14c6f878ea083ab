/*
 * Lets the user reread the menu file in another code page or settle the one it is saved in, from
 * two submenus built out of the same offered list. DocumentEncoding is the state they share;
 * SetDocumentEncoding changes it and moves the marks of both submenus along. Reopening replaces
 * the document from the file, while choosing a page to save in writes no menu file: it only sets
 * what the next save uses.
 */
#include "controls/Prompts.h"
#include "controls/TranslatedTexts.h"
#include "controls/WorkProgress.h"
#include "core/History.h"
#include "core/frmMain.h"
#include "rules/Platform.h"
#include "rules/Settings.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace {

TextEncoding encodingOf(int codePage)
{
    return codePage == utf8CodePage ? utf8WithBom : TextEncoding{codePage, false};
}

bool offered(int codePage)
{
    for (const OfferedCodePage &page : offeredCodePages())
        if (page.codePage == codePage)
            return true;
    return false;
}
} // namespace

void frmMain::buildCodePageMenu()
{
    mnuFileCodePage = mnuFile->addMenu(QString());
    translated::setTitle(mnuFileCodePage, "frmMain", QT_TR_NOOP("&Code Page"));
    mnuFileReopenIn = mnuFileCodePage->addMenu(QString());
    translated::setTitle(mnuFileReopenIn, "frmMain", QT_TR_NOOP("&Reopen in"));
    mnuFileSaveIn = mnuFileCodePage->addMenu(QString());
    translated::setTitle(mnuFileSaveIn, "frmMain", QT_TR_NOOP("&Save in"));
    for (QMenu *list : {mnuFileReopenIn, mnuFileSaveIn}) {
        // One choice at a time, shown as such.
        auto *choices = new QActionGroup(list);
        // Both submenus are filled by one loop; the handler's member pointer is what tells their
        // entries apart. The lambda copies it with the code page, as both loop variables are gone
        // when an entry is triggered.
        const auto handler = list == mnuFileReopenIn ? &frmMain::mnuFileReopenIn_Click
                                                     : &frmMain::mnuFileSaveIn_Click;
        for (const OfferedCodePage &page : offeredCodePages()) {
            if (page.codePage == utf8CodePage)
                list->addSeparator();
            QAction *entry = list->addAction(QString());
            translated::setText(entry, "TextFile", page.label);
            entry->setData(page.codePage);
            entry->setCheckable(true);
            choices->addAction(entry);
            connect(entry, &QAction::triggered, this, [this, handler, codePage = page.codePage] {
                const BusyCursor busy;
                (this->*handler)(codePage);
                // Qt flipped the mark of the entry; the document's code page decides it.
                checkDocumentCodePage();
            });
        }
    }
    connect(mnuFileCodePage, &QMenu::aboutToShow, this, [this] {
        // There is a file to read again only once the document has one.
        mnuFileReopenIn->setEnabled(SaveOK);
        // A separator carries no data, which would read as code page 0, so it is skipped.
        for (QMenu *list : {mnuFileReopenIn, mnuFileSaveIn})
            for (QAction *entry : list->actions())
                if (!entry->isSeparator())
                    entry->setEnabled(codePageAvailable(entry->data().toInt()));
    });
}

void frmMain::SetDocumentEncoding(TextEncoding encoding)
{
    DocumentEncoding = encoding;
    checkDocumentCodePage();
}

void frmMain::checkDocumentCodePage()
{
    // setChecked emits toggled and not triggered, so setting the marks here does not run the
    // handlers again.
    for (QMenu *list : {mnuFileReopenIn, mnuFileSaveIn})
        for (QAction *entry : list->actions())
            if (!entry->isSeparator())
                entry->setChecked(entry->data().toInt() == DocumentEncoding.codePage);
}

TextEncoding frmMain::newDocumentEncoding() const
{
    bool valid = false;
    // toInt clears valid for a value that is missing or no number, such as "abc"; that, like a
    // number no longer offered, falls back to the default code page.
    const int stored = settings::value(settings::Key::CodePage).toInt(&valid);
    return encodingOf(valid && offered(stored) ? stored : defaultCodePage());
}

void frmMain::mnuFileReopenIn_Click(int codePage)
{
    // The submenu is greyed only as its parent menu opens, so the handler checks for a file
    // itself.
    if (!SaveOK) {
        prompts().beep();
        return;
    }
    // Asked before the file is read: a Yes saves the edits first, and the reading below then finds
    // them in the file.
    if (AskSaveChanges() == MustStop)
        return;
    const TextFile file = readTextFile(strMenuFile, codePage);
    if (file.status != TextFile::Ok) {
        // The document stays as it is, edits and all.
        prompts().message(tr("Cannot read the menu file\n%1\n%2").arg(strMenuFile, file.error),
                          Prompts::Buttons::Ok, Prompts::Icon::Critical);
        return;
    }
    // The path stays the same, so a cancelled reading leaves no name or title to put back, as
    // openMenuFile has to.
    showMenuFile(file);
}

void frmMain::mnuFileSaveIn_Click(int codePage)
{
    const TextEncoding chosen = encodingOf(codePage);
    // Checked before anything is changed, so a refusal leaves the setting, the flags and the
    // encoding as they were.
    if (codePage == utf8CodePage && DocumentEncoding.codePage != utf8CodePage) {
        if (const auto kept = firstKeptBytes(MenuText(RootNode))) {
            prompts().message(
                keptBytesReason(*kept)
                    + tr("\nThe menu stays in %1.").arg(codePageName(DocumentEncoding.codePage)),
                Prompts::Buttons::Ok, Prompts::Icon::Exclamation);
            return;
        }
    }
    // Without a file the choice is stored, and newDocumentEncoding takes it up for later new
    // documents. With a file it concerns this document alone.
    if (!SaveOK) {
        settings::setValue(settings::Key::CodePage, codePage);
    } else if (chosen != DocumentEncoding) {
        // The file on disk is now in another form than the next save writes.
        Modified = true;
        // Drops the clean mark of the undo stack; otherwise undoing back to the saved step would
        // make followClean clear Modified although the encoding still differs.
        history().changedOutsideSteps();
    }
    SetDocumentEncoding(chosen);
}

QString frmMain::keptBytesReason(quint16 kept)
{
    return tr("The menu holds %1, which stands for no character in the code page "
              "it was read in; UTF-8 cannot hold it.")
        .arg(keptBytesName(kept));
}
