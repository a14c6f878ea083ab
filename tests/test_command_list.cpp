/*
 * Checks how the main window finds Totalcmd.inc, reads it into ListView1 and remembers the folder
 * it came from. A test lays out a temporary folder, stores a folder setting and scripts the
 * answers to the prompts, and only then builds or activates the window, because that is what
 * starts the load. Afterwards it compares the rows, the current item, the prompts shown and the
 * stored folder. Reloads go through mnuViewSortList, which refills the list in file order instead
 * of sorted by description. The parameterised suites run one test body over several answers or
 * file contents.
 */
#include "CommandListFixture.h"
#include "FaultInjection.h"
#include "rules/IncLine.h"
#include "rules/Platform.h"

#include <QCoreApplication>
#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <QEvent>

namespace {
const QString folderPrompt = QStringLiteral("Please enter Total Commander installation folder?");

// Restores the process's current folder when the test ends.
class CurrentFolderScope
{
public:
    // The old folder is captured in the initialiser list, before the body switches away from it;
    // reading it later would save the new folder instead.
    explicit CurrentFolderScope(const QString &folder)
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~CurrentFolderScope() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// Scripted prompts that run a step while the input box is up, as Qt does when
// it activates the main window again around a box.
class PromptsWithStep : public ScriptedPrompts
{
public:
    // Left empty, no step runs, so a test can do its first load undisturbed and set the step
    // afterwards.
    std::function<void()> duringInput;

    std::optional<QString> input(const QString &prompt, const QString &defaultAnswer) override
    {
        // The step runs before the base class handles the prompt, so the load that asked is still
        // waiting for its answer. If the step led to another prompt, this method would be entered
        // again before the first call had returned.
        if (duringInput)
            duringInput();
        return ScriptedPrompts::input(prompt, defaultAnswer);
    }
};

using PromptsWithStepScope = PromptsScopeOf<PromptsWithStep>;

// sendEvent delivers the event synchronously, so whatever the window does on activation is
// finished when this returns and can be checked at once. It does not take ownership, which is why
// the event may live on the stack.
void activate(QWidget *window)
{
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &activation);
}

class CommandList : public CommandListTest
{
protected:
    // Copies out the folder questions in the order they were shown, leaving out other kinds such
    // as "end", so that a test can count and index them alone.
    std::vector<ScriptedPrompts::Shown> inputs()
    {
        std::vector<ScriptedPrompts::Shown> out;
        for (const auto &s : prompts->shown)
            if (s.kind == "input")
                out.push_back(s);
        return out;
    }

    // Ends with a separator because the file name is appended to the folder as it stands. The
    // tests never create this folder, so a load that starts from it has to ask.
    QString missingFolder() const
    {
        return folder() + QStringLiteral("missing") + platform::separator();
    }
};
} // namespace

// The names come out sorted by description, so cm_Delta stands before cm_Gamma although the file
// has them the other way round, as the reload tests show. Row numbers start at 1.
TEST_F(CommandList, StoredFolderIsUsedWithoutAsking)
{
    start();
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_EQ(w->strTCFolder, folder());
    EXPECT_EQ(storedFolder(), folder());
    EXPECT_EQ(names(), QStringList({"cm_Alpha", "cm_Beta", "cm_Delta", "cm_Gamma"}));
    ASSERT_TRUE(w->CurrentItem);
    EXPECT_EQ(w->CurrentItem, w->ListView1->row(1));
}

TEST_F(CommandList, StoredFolderThatIsFoundLeavesTheSettingsFileUnwritten)
{
    // The steps are written out instead of calling start(), because the marker line has to go in
    // after the folder is stored and before the window loads.
    writeFile("Totalcmd.inc", sampleCommands);
    storeFolder(folder());
    // A line the settings store drops whenever it writes the file again.
    const QString store = platform::settingsStore().fileName();
    {
        // The inner block closes the file, which flushes the marker to disk before the window
        // reads the settings.
        QFile file(store);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("; kept while nothing changes\n");
    }
    makeWindow();
    EXPECT_EQ(w->ListView1->count(), 4);
    QFile file(store);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("; kept while nothing changes"));
    EXPECT_EQ(storedFolder(), folder());
}

// The same padded code is reached by three numberings: cellText index 3, model column 3 counted
// from 0, and control column 4 counted from 1. The description is column 1 of the control and is
// read with text() instead of cellText().
TEST_F(CommandList, RowCarriesItsFieldsAndAHiddenPaddedCode)
{
    start();
    const auto row = rowOf("cm_Beta");
    ASSERT_TRUE(row);
    EXPECT_EQ(w->ListView1->text(*row), "Beta; with a semicolon");
    EXPECT_EQ(w->ListView1->cellText(*row, 2), "90");
    EXPECT_EQ(w->ListView1->cellText(*row, 3), "00000090");
    EXPECT_EQ(w->ListView1->smallIcon(*row), 2);
    EXPECT_EQ(w->ListView1->textColour(*row), QColor(Qt::black));
    EXPECT_EQ(w->ListView1->key(*row), QString());

    // The padded code is drawn in the background colour, in a column of width 0.
    QTableView *view = w->ListView1->widget();
    // number() counts rows from 1 and the model from 0, so the first row is model row 0.
    const int at = *w->ListView1->number(*row) - 1;
    EXPECT_EQ(view->model()->index(at, 3).data(Qt::DisplayRole).toString(), "00000090");
    EXPECT_EQ(view->model()->index(at, 3).data(Qt::ForegroundRole).value<QColor>(),
              w->ListView1->backgroundColour());
    EXPECT_EQ(view->model()->index(at, 1).data(Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::black));
    EXPECT_TRUE(view->isColumnHidden(3));
    EXPECT_EQ(w->ListView1->columnWidth(4), 0);
    EXPECT_EQ(w->ListView1->columnCaption(4), QString());
}

// An empty folder in front of the file name leaves the bare "Totalcmd.inc", which resolves against
// the current folder. The file is found there, so nothing is asked and the setting stays empty
// instead of taking the current path.
TEST_F(CommandList, WithNoStoredFolderTheCurrentFolderIsUsedAndStoredAsEmpty)
{
    writeFile("Totalcmd.inc", sampleCommands);
    // The switch must come before makeWindow(), since the relative name is resolved during the
    // load.
    const CurrentFolderScope current(dir.path());
    makeWindow();
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_EQ(w->ListView1->count(), 4);
    EXPECT_EQ(w->strTCFolder, QString());
    EXPECT_EQ(storedFolder(), QString());
}

// The answer is given without a trailing separator, yet both strTCFolder and the setting end up
// equal to folder(), which has one. Unlike a stored folder, an answered one is completed before
// use.
TEST_F(CommandList, AnsweredFolderGetsItsSeparatorAndIsStoredOnceFound)
{
    writeFile("Totalcmd.inc", sampleCommands);
    storeFolder(missingFolder());
    prompts->inputAnswers = {QDir::toNativeSeparators(dir.path())};
    makeWindow();
    ASSERT_EQ(inputs().size(), 1u);
    EXPECT_EQ(inputs()[0].text, folderPrompt);
    EXPECT_EQ(inputs()[0].file.fileName, platform::defaultInstallationFolder());
    EXPECT_EQ(w->strTCFolder, folder());
    EXPECT_EQ(storedFolder(), folder());
    EXPECT_EQ(w->ListView1->count(), 4);
    EXPECT_FALSE(prompts->ended);
}

TEST_F(CommandList, PromptRepeatsWithTheSameDefaultUntilTheFileIsFound)
{
    writeFile("Totalcmd.inc", sampleCommands);
    // This folder exists but holds no Totalcmd.inc, so it shows that the prompt repeats until the
    // file is found and not merely until the folder exists.
    QTemporaryDir emptyFolder;
    storeFolder(missingFolder());
    // Neither trimmed nor tested: spaces only are a folder like any other.
    prompts->inputAnswers = {missingFolder(), QStringLiteral("   "), emptyFolder.path(), folder()};
    makeWindow();
    // Four answers need four prompts: a missing folder, three spaces, an empty folder, then the
    // right one. The default offered stays the installation folder each time and never becomes the
    // previous answer.
    ASSERT_EQ(inputs().size(), 4u);
    for (const auto &shown : inputs()) {
        EXPECT_EQ(shown.text, folderPrompt);
        EXPECT_EQ(shown.file.fileName, platform::defaultInstallationFolder());
    }
    EXPECT_EQ(w->ListView1->count(), 4);
    EXPECT_EQ(storedFolder(), folder());
    prompts->expectDrained();
}

// The stored text is used literally: folder() + "tc" + "Totalcmd.inc" names the file
// tcTotalcmd.inc beside the folder tc, not the one inside it. Each file holds a different command,
// so the row that appears tells which was read.
TEST_F(CommandList, StoredFolderWithoutSeparatorIsGluedToTheFileName)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("tc"));
    writeFile("tc/Totalcmd.inc", "cm_Inside=1;inside the folder\r\n");
    writeFile("tcTotalcmd.inc", "cm_Beside=2;beside the folder\r\n");
    const QString glued = folder() + QStringLiteral("tc");
    storeFolder(glued);
    makeWindow();
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_EQ(names(), QStringList({"cm_Beside"}));
    EXPECT_EQ(storedFolder(), glued);
}

// The folder does hold the file, but without a separator the joined name points elsewhere, so the
// load asks once. The answer then replaces the stored value.
TEST_F(CommandList, StoredFolderWithoutSeparatorAndNoGluedFileAsks)
{
    writeFile("Totalcmd.inc", sampleCommands);
    storeFolder(QDir::toNativeSeparators(dir.path()));
    prompts->inputAnswers = {folder()};
    makeWindow();
    EXPECT_EQ(inputs().size(), 1u);
    EXPECT_EQ(w->ListView1->count(), 4);
    EXPECT_EQ(storedFolder(), folder());
}

TEST_F(CommandList, FileNameInCapitalsIsFound)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows finds every spelling itself";
#endif
    writeFile("TOTALCMD.INC", sampleCommands);
    storeFolder(folder());
    makeWindow();
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_EQ(w->ListView1->count(), 4);
}

// A file that exists but cannot be opened is not treated as missing: no folder question follows,
// and the list simply stays empty.
TEST_F(CommandList, UnreadableFileEndsTheLoadSilently)
{
    writeFile("Totalcmd.inc", sampleCommands);
#ifdef Q_OS_WIN
    // The owner's right to read cannot be taken away there; a file another
    // program holds open without sharing cannot be read either.
    const std::wstring path = QDir::toNativeSeparators(dir.filePath("Totalcmd.inc")).toStdWString();
    // A share mode of 0 makes other attempts to open the file fail for as long as this handle is
    // open, so it is closed only after the checks.
    const HANDLE held
        = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    storeFolder(folder());
    makeWindow();
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_EQ(w->ListView1->count(), 0);
    CloseHandle(held);
#else
    QFile file(dir.filePath("Totalcmd.inc"));
    ASSERT_TRUE(file.setPermissions(QFileDevice::Permissions()));
    storeFolder(folder());
    // These guards are destroyed in reverse order, so the unprivileged state ends before the two
    // access scopes declared ahead of it are undone.
    faults::OpenToEveryone reachable(dir.path());
    faults::OpenToEveryone settings(platform::settingsStore().fileName());
    faults::Unprivileged unprivileged;
    SKIP_UNLESS_UNPRIVILEGED(unprivileged);
    // Confirms that the file really is unreadable for this user; otherwise an empty list would
    // prove nothing about the permission.
    ASSERT_FALSE(file.open(QIODevice::ReadOnly)) << "this user reads files without permission";
    makeWindow();
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_EQ(w->ListView1->count(), 0);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#endif
}

namespace {
struct GiveUpCase
{
    const char *label;
    // An empty QString is an answer with no text, while std::nullopt means that no answer was
    // given. Both have to end the program.
    std::optional<QString> answer;
};

// A case prints as its label in test listings and failures.
void PrintTo(const GiveUpCase &c, std::ostream *os)
{
    *os << c.label;
}

class GivingUp : public CommandList, public ::testing::WithParamInterface<GiveUpCase>
{
};
} // namespace

TEST_P(GivingUp, EndsTheProgramWithoutStoringAnything)
{
    storeFolder(missingFolder());
    prompts->inputAnswers = {GetParam().answer};
    // The window is built and shown by hand so that the load starts from a real activation. That
    // arrives through the event loop, which qWaitFor keeps running until the end is recorded or
    // the wait times out.
    w = std::make_unique<frmMain>();
    // The first activation, as the window system delivers it.
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompts->ended; }));
    EXPECT_FALSE(w->isVisible());
    // The fatal check guards the two index accesses below. The order matters too: the question
    // comes first, then the end, with no message in between.
    ASSERT_EQ(prompts->shown.size(), 2u);
    EXPECT_EQ(prompts->shown[0].kind, "input");
    EXPECT_EQ(prompts->shown[1].kind, "end");
    EXPECT_EQ(storedFolder(), missingFolder());
    EXPECT_EQ(w->ListView1->count(), 0);
}

// The label becomes the last part of the test name, so it must be unique within the suite and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Answers, GivingUp,
                         ::testing::Values(GiveUpCase{"Cleared", QString()},
                                           GiveUpCase{"Cancelled", std::nullopt}),
                         [](const auto &info) { return std::string(info.param.label); });

namespace {
struct Row
{
    QString description, name, code, padded;
    // Compares the four fields, which lets whole vectors of rows be checked with one EXPECT_EQ;
    // the stream operator below makes a mismatch readable.
    bool operator==(const Row &) const = default;
    friend std::ostream &operator<<(std::ostream &os, const Row &r)
    {
        return os << '{' << r.description.toStdString() << " | " << r.name.toStdString() << " | "
                  << r.code.toStdString() << " | " << r.padded.toStdString() << '}';
    }
};

struct ContentCase
{
    const char *label;
    QByteArray bytes;
    std::vector<Row> rows; // in the start-up order: "Command" ascending
    // False when a malformed command line stops the reading. The rows before that line are still
    // expected in the list, but no row becomes current.
    bool complete;
};

// A case prints as its label in test listings and failures.
void PrintTo(const ContentCase &c, std::ostream *os)
{
    *os << c.label;
}

class FileContent : public CommandList, public ::testing::WithParamInterface<ContentCase>
{
};

// The last field is the code filled with zeros on the left to eight characters, so "1" becomes
// "00000001". A longer code keeps its full length.
const Row rowA{"a", "cm_A", "1", "00000001"};
const Row rowB{"b", "cm_B", "2", "00000002"};
const Row rowC{"c", "cm_C", "3", "00000003"};
} // namespace

TEST_P(FileContent, GivesTheRowsOfItsCommandLines)
{
    start(GetParam().bytes);
    std::vector<Row> rows;
    // Rows are collected in display order, so the comparison below checks the sorting as well as
    // the fields.
    w->ListView1->forEachRow([&](ListControl::RowId r) {
        rows.push_back({*w->ListView1->text(r), *w->ListView1->cellText(r, 1),
                        *w->ListView1->cellText(r, 2), *w->ListView1->cellText(r, 3)});
        EXPECT_EQ(w->ListView1->smallIcon(r), 2);
    });
    EXPECT_EQ(rows, GetParam().rows);
    // Only a complete load makes the first row current.
    if (GetParam().complete)
        EXPECT_EQ(w->CurrentItem, w->ListView1->row(1));
    else
        EXPECT_FALSE(w->CurrentItem);
    EXPECT_TRUE(prompts->shown.empty());
}

// A line counts as a command if it starts with cm_ in either case after optional spaces; other
// lines, even one led by a tab, are skipped. A command line needs an equals sign and then a
// semicolon, or reading stops there. In "cm_A=1;a;b=c" the first semicolon ends the code, leaving
// "a;b=c" as the description. The byte order mark is a separate literal because the c of cm_A is a
// hex digit and would otherwise be taken into the escape \xBF.
INSTANTIATE_TEST_SUITE_P(
    Lines, FileContent,
    ::testing::Values(
        ContentCase{
            "CrLf", "[____ Files ____]\r\ncm_B=2;b\r\n\r\ncm_A=1;a\r\n", {rowA, rowB}, true},
        ContentCase{"UnixLineEnds", "cm_B=2;b\ncm_A=1;a\n", {rowA, rowB}, true},
        ContentCase{"CrOnly", "cm_B=2;b\rcm_A=1;a", {rowA, rowB}, true},
        ContentCase{"MixedLineEnds", "cm_B=2;b\r\n\ncm_C=3;c\rcm_A=1;a", {rowA, rowB, rowC}, true},
        ContentCase{"SpacesAndCapitals",
                    "   CM_Upper  =  7  ;  seven  \r\n",
                    {{"seven", "CM_Upper", "7", "00000007"}},
                    true},
        ContentCase{"TabFirstIsNoCommand", "\tcm_Tab=9;t\r\ncm_A=1;a\r\n", {rowA}, true},
        ContentCase{"DescriptionKeepsSemicolonsAndEquals",
                    "cm_A=1;a;b=c\r\n",
                    {{"a;b=c", "cm_A", "1", "00000001"}},
                    true},
        ContentCase{"EmptyDescription", "cm_A=1;\r\n", {{"", "cm_A", "1", "00000001"}}, true},
        ContentCase{"NineDigitsAreNotCut",
                    "cm_A=123456789;a\r\n",
                    {{"a", "cm_A", "123456789", "123456789"}},
                    true},
        ContentCase{"CodeThatIsNoNumber",
                    "cm_A=abc;a\r\n",
                    {{"a", "cm_A", "abc", paddedCode("abc")}},
                    true},
        ContentCase{"DuplicatesEachGiveARow", "cm_A=1;a\r\ncm_A=1;a\r\n", {rowA, rowA}, true},
        ContentCase{"NoCommandLines", "[____ Files ____]\r\n; a comment\r\n\r\n", {}, true},
        ContentCase{
            "NoSemicolonStopsTheReading", "cm_A=1;a\r\ncm_B=2 b\r\ncm_C=3;c\r\n", {rowA}, false},
        ContentCase{"NoEqualsStopsTheReading", "cm_A=1;a\r\ncm_B;b\r\ncm_C=3;c\r\n", {rowA}, false},
        ContentCase{"SemicolonBeforeEqualsStopsTheReading",
                    "cm_A=1;a\r\ncm_B;b=2\r\ncm_C=3;c\r\n",
                    {rowA},
                    false},
        ContentCase{"MalformedFirstLine", "cm_B\r\ncm_A=1;a\r\n", {}, false},
        ContentCase{"Utf8WithByteOrderMark",
                    "\xEF\xBB\xBF"
                    "cm_A=1;\xC3\xA4\r\n",
                    {{"\u00e4", "cm_A", "1", "00000001"}},
                    true},
        ContentCase{"EightBitCodePage",
                    "cm_A=1;caf\xE9\r\n",
                    {{"caf\u00e9", "cm_A", "1", "00000001"}},
                    true}),
    [](const auto &info) { return std::string(info.param.label); });

// An empty list makes the next activation load again, and a filled one does not gain rows twice:
// the count goes 0, 4, 4. The single prompt shows that the second load used the folder remembered
// from the first.
TEST_F(CommandList, EmptyFileGivesAnEmptyListThatTheNextActivationLoadsAgain)
{
    storeFolder(missingFolder());
    writeFile("Totalcmd.inc", QByteArray());
    prompts->inputAnswers = {folder()};
    makeWindow();
    EXPECT_EQ(w->ListView1->count(), 0);
    EXPECT_FALSE(w->CurrentItem);
    // The file was opened, so the folder is remembered.
    EXPECT_EQ(storedFolder(), folder());

    writeFile("Totalcmd.inc", sampleCommands);
    activate(w.get());
    EXPECT_EQ(w->ListView1->count(), 4);
    activate(w.get());
    EXPECT_EQ(w->ListView1->count(), 4);
    EXPECT_EQ(inputs().size(), 1u);
}

TEST_F(CommandList, BinaryJunkBetweenCommandLinesIsSkipped)
{
    // Each of the 64 rounds adds the byte values 0 to 255, including line feed, carriage return,
    // equals sign and semicolon. The junk therefore falls into many lines, but none starts with
    // cm_, so reading goes on to cm_Last.
    QByteArray bytes = "cm_First=1;first\r\n";
    for (int round = 0; round < 64; ++round)
        for (int b = 0; b < 256; ++b)
            bytes += char(b);
    bytes += "\r\ncm_Last=2;last\r\n";
    start(bytes);
    EXPECT_EQ(names(), QStringList({"cm_First", "cm_Last"}));
    EXPECT_TRUE(w->CurrentItem);
}

TEST_F(CommandList, MegabyteLinesAreReadWhole)
{
    // The block is 1,048,576 characters, used once as a description and once as a line of its own.
    // The second use must be skipped as a single line for cm_Small to be reached.
    const QByteArray big(1 << 20, 'x');
    start("cm_Big=7;" + big + "\r\n" + big + "\r\ncm_Small=8;small\r\n");
    EXPECT_EQ(names(), QStringList({"cm_Big", "cm_Small"}));
    EXPECT_EQ(w->ListView1->text(*rowOf("cm_Big"))->size(), big.size());
}

// The long line starts with cm_ but has neither an equals sign nor a semicolon, so it ends the
// reading as a short malformed line would. cm_First stays and cm_After is not reached.
TEST_F(CommandList, MegabyteMalformedLineStopsTheReading)
{
    start("cm_First=1;first\r\ncm_" + QByteArray(1 << 20, 'x') + "\r\ncm_After=2;after\r\n");
    EXPECT_EQ(names(), QStringList({"cm_First"}));
    EXPECT_FALSE(w->CurrentItem);
}

TEST_F(CommandList, ActivationDuringTheFolderPromptStartsNoSecondLoad)
{
    PromptsWithStepScope stepping;
    writeFile("Totalcmd.inc", sampleCommands);
    storeFolder(missingFolder());
    // Built directly so that the step and the answer are in place before activate() below starts
    // the load. The nested activation then arrives while that load waits in the prompt; a second
    // load would show up as another prompt or as extra rows.
    w = std::make_unique<frmMain>();
    stepping->duringInput = [this] { activate(w.get()); };
    stepping->inputAnswers = {folder()};
    activate(w.get());
    EXPECT_EQ(stepping->shown.size(), 1u);
    EXPECT_EQ(w->ListView1->count(), 4);
}

TEST_F(CommandList, ActivationDuringTheUnsortedReloadsPromptStartsNoSecondLoad)
{
    PromptsWithStepScope stepping;
    // The step is still unset here, so this first load runs normally and only the later reload is
    // interrupted.
    start();
    // The file has gone since the first load: the reload asks for the folder.
    ASSERT_TRUE(QFile::remove(dir.filePath("Totalcmd.inc")));
    QTemporaryDir other;
    QFile moved(other.filePath("Totalcmd.inc"));
    ASSERT_TRUE(moved.open(QIODevice::WriteOnly));
    moved.write(sampleCommands);
    // Closing flushes the contents, which the reload must be able to read once the prompt names
    // this folder.
    moved.close();
    stepping->duringInput = [this] { activate(w.get()); };
    stepping->inputAnswers = {other.path()};
    w->mnuViewSortList_Click();
    EXPECT_EQ(stepping->shown.size(), 1u);
    // File order, with cm_Gamma before cm_Delta, shows that the rows come from the unsorted reload
    // and not from a sorted load started by the activation.
    EXPECT_EQ(names(), QStringList({"cm_Alpha", "cm_Beta", "cm_Gamma", "cm_Delta"}));
    EXPECT_EQ(storedFolder(), QDir::toNativeSeparators(other.path()) + platform::separator());
}

// The reload keeps cm_Alpha and stops at cm_Broken, so cm_Gamma on the third line is not read. The
// current item pointed at the old cm_Gamma row and has to be cleared, not left referring to a row
// that is gone.
TEST_F(CommandList, ReloadThatStopsEarlyLeavesNoCurrentItem)
{
    start();
    w->CurrentItem = rowOf("cm_Gamma");
    writeFile("Totalcmd.inc", "cm_Alpha=300;a\r\ncm_Broken\r\ncm_Gamma=100;g\r\n");
    w->mnuViewSortList_Click();
    EXPECT_EQ(names(), QStringList({"cm_Alpha"}));
    EXPECT_FALSE(w->CurrentItem);
}

// The earlier choice of cm_Gamma is not carried over, even though that command is in the list
// again.
TEST_F(CommandList, CompleteReloadMakesTheFilesFirstRowCurrent)
{
    start();
    w->CurrentItem = rowOf("cm_Gamma");
    w->mnuViewSortList_Click();
    ASSERT_TRUE(w->CurrentItem);
    EXPECT_EQ(w->ListView1->cellText(*w->CurrentItem, 1), "cm_Alpha");
    EXPECT_EQ(w->CurrentItem, w->ListView1->row(1));
}

namespace {
struct SaveAnswerCase
{
    const char *label;
    Prompts::Answer answer;
    // Whether the program is expected to end; the window must then be hidden, and otherwise still
    // visible.
    bool ends;
};

// A case prints as its label in test listings and failures.
void PrintTo(const SaveAnswerCase &c, std::ostream *os)
{
    *os << c.label;
}

class GivingUpWithEdits : public CommandList, public ::testing::WithParamInterface<SaveAnswerCase>
{
};
} // namespace

// The unsorted reload can ask for the folder in the middle of a session with
// unsaved edits.
TEST_P(GivingUpWithEdits, EndsOnlyWhenTheWindowCloses)
{
    start();
    // The window has to be visible first, or the later isVisible() check could not tell a closed
    // window from one never shown.
    showWindow();
    w->Modified = true;
    ASSERT_TRUE(QFile::remove(dir.filePath("Totalcmd.inc")));
    // The empty answer gives up on the folder, which closes the window; because Modified is set,
    // closing first asks about saving. Cancel refuses the close, so the program goes on with an
    // empty list and no current item.
    prompts->inputAnswers = {QString()};
    prompts->messageAnswers = {GetParam().answer};
    w->mnuViewSortList->trigger();
    ASSERT_EQ(prompts->messages().size(), 1u);
    EXPECT_TRUE(prompts->messages()[0].text.startsWith("Save changes to"));
    EXPECT_EQ(prompts->ended, GetParam().ends);
    EXPECT_EQ(w->isVisible(), !GetParam().ends);
    EXPECT_EQ(w->ListView1->count(), 0);
    EXPECT_FALSE(w->CurrentItem);
    prompts->expectDrained();
}

INSTANTIATE_TEST_SUITE_P(SaveAnswers, GivingUpWithEdits,
                         ::testing::Values(SaveAnswerCase{"CancelKeepsTheProgram", Prompts::Cancel,
                                                          false},
                                           SaveAnswerCase{"NoEndsIt", Prompts::No, true}),
                         [](const auto &info) { return std::string(info.param.label); });

// Cancelling the save question leaves the window open with an empty list, and that lets the next
// activation try again. The stored folder still applies, so no second answer is needed once the
// file is back, and the rows keep the file order chosen before the failure.
TEST_F(CommandList, AfterKeepingTheEditsTheNextActivationLoadsAgain)
{
    start();
    w->Modified = true;
    ASSERT_TRUE(QFile::remove(dir.filePath("Totalcmd.inc")));
    prompts->inputAnswers = {QString()};
    prompts->messageAnswers = {Prompts::Cancel};
    w->mnuViewSortList->trigger();
    ASSERT_EQ(w->ListView1->count(), 0);

    writeFile("Totalcmd.inc", sampleCommands);
    activate(w.get());
    EXPECT_EQ(names(), QStringList({"cm_Alpha", "cm_Beta", "cm_Gamma", "cm_Delta"}));
    EXPECT_TRUE(w->CurrentItem);
    EXPECT_FALSE(prompts->ended);
}
