/*
 * Tests the dialog that asks for a folder. The first test shows it and compares its label and
 * field with what the constructor was given; the second clicks the browse button with an answer
 * queued, then checks both the recorded request and the text left in the field.
 */
#include "PromptsScope.h"
#include "controls/FolderPrompt.h"
#include "rules/Platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

TEST(FolderPrompt, ShowsThePromptAndTheWholeAnswer)
{
    const QString prompt
        = QStringLiteral("Please enter <b>Total Commander</b> installation folder?");
    const QString answer = platform::defaultInstallationFolder();
    FolderPrompt dialog(prompt, answer);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), "Menuvell");
    // As plain text the bold tags in the prompt appear as typed, instead of changing how the words
    // look.
    EXPECT_EQ(dialog.lblPrompt->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog.lblPrompt->text(), prompt);
    EXPECT_EQ(dialog.txtFolder->text(), answer);
    EXPECT_EQ(dialog.cmdBrowse->text(), "&Browse...");
    const QFontMetrics metrics = dialog.txtFolder->fontMetrics();
    // The field must be wider than the answer drawn in its font, or part of the path would be out
    // of sight.
    EXPECT_GT(dialog.txtFolder->width(), metrics.horizontalAdvance(answer));
}

TEST(FolderPrompt, BrowsePutsTheChosenFolderInTheFieldWithTheSeparatorAtItsEnd)
{
    const QString sep = platform::separator();
    const QString shown = sep + QStringLiteral("old") + sep;
    const struct
    {
        const char *name;
        std::optional<QString> chosen;
        QString field;
    } cases[] = {
        {"a folder", sep + QStringLiteral("opt") + sep + QStringLiteral("tc"),
         sep + QStringLiteral("opt") + sep + QStringLiteral("tc") + sep},
        {"a folder ending in the separator", sep + QStringLiteral("tc") + sep,
         sep + QStringLiteral("tc") + sep},
        {"cancelled", std::nullopt, shown},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scope for each case, so the count of recorded prompts starts from zero.
        PromptsScope prompts;
        prompts->fileAnswers.push_back(c.chosen);
        FolderPrompt dialog(QStringLiteral("Folder?"), shown);
        QTest::mouseClick(dialog.cmdBrowse, Qt::LeftButton);
        ASSERT_EQ(prompts->shown.size(), 1u);
        EXPECT_EQ(prompts->shown[0].kind, "folder");
        EXPECT_EQ(prompts->shown[0].file.initialFolder, shown);
        EXPECT_EQ(dialog.txtFolder->text(), c.field);
        prompts->expectDrained();
    }
}
