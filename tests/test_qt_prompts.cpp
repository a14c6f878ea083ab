/*
 * Opens the real Qt dialogs behind the prompts and answers them from inside. A prompt call blocks
 * until its window closes, so each test first arms a check with whenShown() and then makes the
 * call. A timer, which keeps firing in the dialog's own event loop, finds the modal window, runs
 * the check on it, and the check fills in and closes it. The call then returns, and the test
 * compares the answer.
 */
#include "controls/FolderPrompt.h"
#include "controls/Prompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
// The real dialogs, each inspected while it is open and then closed by the test.
class QtPromptsTest : public ::testing::Test
{
protected:
    QtPrompts real;
    QTemporaryDir dir;
    // Carries one armed check at a time, which is why whenShown() has to be called again before
    // each prompt.
    QTimer poll;

    // Runs check on the modal window the next prompt opens. A window the check
    // leaves open is cancelled, so that no test can hang on it.
    template<typename Window> void whenShown(std::function<void(Window *)> check)
    {
        poll.setInterval(5);
        // Drops the check of the previous prompt, which would otherwise run on the new window as
        // well.
        QObject::disconnect(&poll, nullptr, nullptr, nullptr);
        QObject::connect(&poll, &QTimer::timeout, [this, check] {
            // Null until the dialog is up. The timer keeps running and looks again.
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            // Stopped before the check runs, so events handled during the check cannot start it a
            // second time.
            poll.stop();
            auto *window = qobject_cast<Window *>(modal);
            EXPECT_NE(window, nullptr) << "another window: " << modal->metaObject()->className();
            if (window)
                check(window);
            // A check that accepted or rejected has already hidden the window. It is still visible
            // when the check returned early, as a failed ASSERT does, or when the window was of
            // another type.
            if (modal->isVisible())
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
        });
        poll.start();
    }

    // Gives a path in the temporary folder with the platform's separators, the form the prompts
    // are handed and expected to return. An empty name yields the folder itself.
    QString native(const QString &name) const
    {
        return QDir::toNativeSeparators(dir.filePath(name));
    }
};
} // namespace

TEST_F(QtPromptsTest, MessageBoxesShowTheirTextAsPlainText)
{
    // Pairs the button the test presses with the answer the prompt must translate it to.
    struct Case
    {
        const char *name;
        Prompts::Buttons buttons;
        Prompts::Icon icon;
        QMessageBox::StandardButton press;
        Prompts::Answer expected;
    };
    const Case cases[]{
        {"Ok", Prompts::Buttons::Ok, Prompts::Icon::Critical, QMessageBox::Ok, Prompts::Ok},
        {"Yes of Yes/No", Prompts::Buttons::YesNo, Prompts::Icon::Question, QMessageBox::Yes,
         Prompts::Yes},
        {"No of Yes/No", Prompts::Buttons::YesNo, Prompts::Icon::Question, QMessageBox::No,
         Prompts::No},
        {"Cancel of Yes/No/Cancel", Prompts::Buttons::YesNoCancel, Prompts::Icon::Exclamation,
         QMessageBox::Cancel, Prompts::Cancel},
        {"Yes of Yes/Cancel", Prompts::Buttons::YesCancel, Prompts::Icon::Exclamation,
         QMessageBox::Yes, Prompts::Yes},
        {"Cancel of Yes/Cancel", Prompts::Buttons::YesCancel, Prompts::Icon::Exclamation,
         QMessageBox::Cancel, Prompts::Cancel},
    };
    // A caption that reads as markup, with the blanks and line feed around it.
    const QString text = QStringLiteral("Delete  <b>Tools</b>  \nand all it holds?");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing by reference is sound because message() does not return before the box is
        // closed.
        whenShown<QMessageBox>([&](QMessageBox *box) {
            EXPECT_EQ(box->windowTitle(), "Menuvell");
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            // Qt gives the box's text label this object name. Its format is checked too, since
            // automatic detection would take the <b> for markup and swallow the tags.
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_EQ(label->text(), text);
            // A failed ASSERT leaves this lambda only. whenShown() then rejects the box and the
            // test goes on to its last comparison.
            ASSERT_NE(box->button(c.press), nullptr);
            box->button(c.press)->click();
        });
        EXPECT_EQ(real.message(text, c.buttons, c.icon, QString()), c.expected);
    }
}

TEST_F(QtPromptsTest, TheInputBoxShowsItsPromptAsPlainText)
{
    const QString prompt = QStringLiteral("Folder of <i>Totalcmd.inc</i>:\n  (with its drive)");
    whenShown<QInputDialog>([&](QInputDialog *box) {
        EXPECT_EQ(box->windowTitle(), "Menuvell");
        const auto *label = box->findChild<QLabel *>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), prompt);
        EXPECT_EQ(box->textValue(), "c:\\totalcmd\\");
        box->setTextValue(QStringLiteral("d:\\tc\\"));
        box->accept();
    });
    // The result is the edited text, not the default that was passed in.
    EXPECT_EQ(real.input(prompt, QStringLiteral("c:\\totalcmd\\")), "d:\\tc\\");

    whenShown<QInputDialog>([](QInputDialog *box) { box->reject(); });
    // Cancelling gives no value at all, which keeps it apart from an empty text that was accepted.
    EXPECT_EQ(real.input(prompt, QString()), std::nullopt);
}

TEST_F(QtPromptsTest, TheFolderPromptOffersToBrowseAndGivesTheFieldsText)
{
    const QString prompt = QStringLiteral("Please enter Total Commander installation folder?");
    whenShown<FolderPrompt>([&](FolderPrompt *box) {
        EXPECT_EQ(box->lblPrompt->text(), prompt);
        EXPECT_EQ(box->txtFolder->text(), native(QStringLiteral("tc")));
        EXPECT_TRUE(box->cmdBrowse->isVisible());
        // The typed text names no folder in the test's directory, yet it comes back unchanged: the
        // prompt hands over the field as it stands.
        box->txtFolder->setText(QStringLiteral("typed"));
        box->accept();
    });
    EXPECT_EQ(real.inputFolder(prompt, native(QStringLiteral("tc"))), "typed");

    whenShown<FolderPrompt>([](FolderPrompt *box) { box->reject(); });
    EXPECT_EQ(real.inputFolder(prompt, QString()), std::nullopt);
}

TEST_F(QtPromptsTest, TheFolderDialogOpensAtTheFolderOrTheNearestOneAboveThatExists)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("tc/language")));
    // The first folder exists and ends in a separator. For the second, "tc/not/yet", neither "yet"
    // nor "not" exists, so the dialog climbs two levels and opens at "tc".
    const struct
    {
        const char *name;
        QString folder;
        QString opensAt;
    } cases[] = {
        {"existing", native(QStringLiteral("tc")) + QDir::separator(), dir.filePath("tc")},
        {"missing", native(QStringLiteral("tc/not/yet")), dir.filePath("tc")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
            EXPECT_TRUE(dialog->testOption(QFileDialog::ShowDirsOnly));
            // Compared as QDir objects, so a difference in how the path is written, such as a
            // trailing separator, does not count.
            EXPECT_EQ(QDir(dialog->directory()), QDir(c.opensAt));
            // Typed, as a user does: selectFile leaves the name field alone once
            // the field has the focus, which comes whenever the window is activated.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(dir.filePath(QStringLiteral("tc/language")));
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog *>(dialog)->accept();
        });
        EXPECT_EQ(real.chooseFolder(c.folder), native(QStringLiteral("tc/language")));
    }
    whenShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    EXPECT_EQ(real.chooseFolder(native(QString())), std::nullopt);
}

TEST_F(QtPromptsTest, TheOpenDialogAcceptsTheNameOfAFileThatDoesNotExist)
{
    // Choosing a file that is yet to be created depends on the AnyFile mode, so the mode is
    // checked before the name is accepted.
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
#ifndef Q_OS_WIN
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
#endif
        EXPECT_EQ(QDir(dialog->directory()), QDir(dir.path()));
        EXPECT_EQ(dialog->nameFilters(), QStringList{"*.mnu (*.mnu)"});
        // Any other mode would ask about the missing file in a box of its own.
        if (dialog->fileMode() != QFileDialog::AnyFile)
            return;
        dialog->selectFile(dir.filePath(QStringLiteral("new.mnu")));
        static_cast<QDialog *>(dialog)->accept(); // public there
    });
    const auto chosen = real.openFile({native(QString()), QStringLiteral("*.mnu"), "*.mnu"});
    EXPECT_EQ(chosen, native(QStringLiteral("new.mnu")));
    // The dialog only picks a name; it must not create the file.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("new.mnu"))));

    whenShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    EXPECT_EQ(real.openFile({native(QString()), QStringLiteral("*.mnu"), "*.mnu"}), std::nullopt);
}

TEST_F(QtPromptsTest, TheSaveDialogLeavesTheOverwriteQuestionToTheEditor)
{
    // The suggested file has to exist, otherwise there would be no overwrite to ask about.
    QFile existing(dir.filePath(QStringLiteral("main.mnu")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
        EXPECT_EQ(QDir(dialog->directory()), QDir(dir.path()));
        EXPECT_EQ(dialog->selectedFiles(), QStringList{dir.filePath(QStringLiteral("main.mnu"))});
        // Its own question would be a second box, which nobody answers here.
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        // Returning without accepting lets whenShown() cancel the dialog, so the test fails on the
        // missing answer instead of hanging on a second box.
        if (!dialog->testOption(QFileDialog::DontConfirmOverwrite))
            return;
        static_cast<QDialog *>(dialog)->accept(); // public there
    });
    const auto chosen = real.saveFile({native(QString()), QStringLiteral("main.mnu"), "*.mnu"});
    EXPECT_EQ(chosen, native(QStringLiteral("main.mnu")));
}

TEST_F(QtPromptsTest, AMissingInitialFolderLeavesTheNameBoxWithTheNameAlone)
{
    // The folder "LANGUAGE" passed below was never created. Its name must not end up in the field,
    // which would then read as a path in front of "*.mnu".
    whenShown<QFileDialog>([](QFileDialog *dialog) {
        const auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "*.mnu");
        dialog->reject();
    });
    real.openFile({native(QStringLiteral("LANGUAGE")), QStringLiteral("*.mnu"), "*.mnu"});
}
