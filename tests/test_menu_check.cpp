/*
 * Tests the menu checker from a single caption up to the exit code for a whole file. Captions are
 * split into label, shortcut and access key, then lists of nodes are checked for their messages
 * and their problem flags. Menu text is read into an outline, and at the end checkMenuFile runs on
 * files in a temporary folder and is judged by its return code and its two output texts. In node
 * lists and outlines a parent is the index of an earlier entry, -1 at the top level, so inserting
 * an entry shifts the numbers after it.
 */
#include "check/MenuCheckFile.h"
#include "rules/MenuCheck.h"
#include "rules/MenuOutline.h"
#include "rules/Platform.h"
#include "rules/Settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A caption as a menu file writes it, with a backslash and a "t" for the tab, and the parts it
// must give. The action text keeps the "&" marks and turns only the first such pair into a real
// tab.
struct CaptionCase
{
    QString caption;
    QString label;
    QString shortcut;
    QString accessKey; // empty for none
    QString actionText;
};

// Taking an initializer_list lets the tables write each node as a brace list and leave out its
// last field, the pseudo-command flag, where it is not set.
std::vector<CheckNode> nodes(std::initializer_list<CheckNode> list)
{
    return std::vector<CheckNode>(list);
}

// Puts the node's index before each message, as in "1: The menu is empty", so that one comparison
// covers the wording, the node and the order. An empty list means no problems.
QStringList messages(const std::vector<CheckNode> &menu)
{
    QStringList out;
    for (const MenuProblem &p : checkMenu(menu))
        out << QStringLiteral("%1: %2").arg(p.node).arg(p.message);
    return out;
}

constexpr NodeKind Menu = NodeKind::Menu;
constexpr NodeKind Command = NodeKind::Command;
constexpr NodeKind KeptLine = NodeKind::KeptLine;
} // namespace

TEST(MenuCheck, CaptionsAsTheFileManagerShowsThem)
{
    // In "Fish && &Chips" the pair gives a plain "&" and the single mark makes C the key. With two
    // marks the first one wins, and the second still drops out of the label. Only the part before
    // the tab is searched for a key, so "&Later" stays whole as a shortcut.
    const CaptionCase cases[] = {
        {"&Files", "Files", "", "F", "&Files"},
        {"&Pack...\\tAlt+F5", "Pack...", "Alt+F5", "P", "&Pack...\tAlt+F5"},
        {"Fish && &Chips", "Fish & Chips", "", "C", "Fish && &Chips"},
        {"No key", "No key", "", "", "No key"},
        {"Two &keys &here", "Two keys here", "", "k", "Two &keys &here"},
        {"Ends in &", "Ends in ", "", "", "Ends in &"},
        {"&&", "&", "", "", "&&"},
        {"Tab \\t&Later", "Tab ", "&Later", "", "Tab \t&Later"},
        {"a\\tb\\tc", "a", "b\\tc", "", "a\tb\\tc"},
        {"", "", "", "", ""},
    };
    for (const CaptionCase &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        const CaptionParts parts = splitCaption(c.caption);
        EXPECT_EQ(parts.label, c.label);
        EXPECT_EQ(parts.shortcut, c.shortcut);
        EXPECT_EQ(parts.accessKey ? QString(*parts.accessKey) : QString(), c.accessKey);
        // The position counts in the label, after the marks are taken out: for "Fish && &Chips" it
        // is 7, where the caption itself has the C at 9. Without a key there is no position to
        // look at.
        if (parts.accessKey) {
            EXPECT_EQ(parts.label[parts.accessKeyAt], *parts.accessKey);
        }
        EXPECT_EQ(previewActionText(c.caption), c.actionText);
    }
}

TEST(MenuCheck, ProblemsOfMenus)
{
    struct Case
    {
        const char *what;
        std::vector<CheckNode> menu;
        QStringList expected;
    };
    // The third field is the parent's index. In the clean menu the second "&Copy" has parent 4,
    // "&Edit", and so does not clash with the one under parent 0. A clash is reported on both
    // items, each message naming the other one. "Three &&&" is a pair followed by a lone mark,
    // while "Pair &&" has no lone mark. "&Outer" is not empty because it holds "&Inner", even
    // though that menu is empty itself.
    const Case cases[] = {
        {"a clean menu",
         nodes({{Menu, "&Files", -1, {}},
                {Command, "&Copy", 0, "cm_Copy"},
                {Command, "&Move", 0, "cm_Move"},
                {NodeKind::Separator, "", 0, {}},
                {Menu, "&Edit", -1, {}},
                {Command, "&Copy", 4, "cm_Copy"},
                {NodeKind::StartMenu, "STARTMENU", -1, {}},
                {NodeKind::HelpBreak, "HELP_BREAK", -1, {}}}),
         {}},
        {"the same key in one menu, letter case ignored",
         nodes({{Menu, "&Files", -1, {}},
                {Command, "&Copy", 0, "cm_Copy"},
                {Command, "&cut", 0, "cm_Cut"},
                {Command, "C&lose", 0, "cm_Close"}}),
         {"1: The access key \"C\" is also used by \"&cut\" in the same menu",
          "2: The access key \"c\" is also used by \"&Copy\" in the same menu"}},
        {"the same key at the top level",
         nodes({{Menu, "&Files", -1, {}},
                {Command, "x", 0, "cm_X"},
                {Menu, "&Find", -1, {}},
                {Command, "y", 2, "cm_Y"}}),
         {"0: The access key \"F\" is also used by \"&Find\" in the same menu",
          "2: The access key \"F\" is also used by \"&Files\" in the same menu"}},
        {"a lone & at the end, and && which is none",
         nodes({{Menu, "M", -1, {}},
                {Command, "Tail &", 0, "cm_A"},
                {Command, "Pair &&", 0, "cm_B"},
                {Command, "Three &&&", 0, "cm_C"}}),
         {"1: The caption ends in a lone \"&\"", "3: The caption ends in a lone \"&\""}},
        {"an unknown command",
         nodes({{Menu, "M", -1, {}}, {NodeKind::KeptLine, "Mine", 0, "cm_Nowhere"}}),
         {"1: The command \"cm_Nowhere\" is not in the command list"}},
        {"empty menus, nested too",
         nodes({{Menu, "&Outer", -1, {}}, {Menu, "&Inner", 0, {}}, {Menu, "&Alone", -1, {}}}),
         {"1: The menu is empty", "2: The menu is empty"}},
        {"markers given twice",
         nodes({{NodeKind::StartMenu, "STARTMENU", -1, {}},
                {NodeKind::HelpBreak, "HELP_BREAK", -1, {}},
                {NodeKind::StartMenu, "STARTMENU", -1, {}},
                {NodeKind::HelpBreak, "HELP_BREAK", -1, {}}}),
         {"0: STARTMENU is given more than once", "1: HELP_BREAK is given more than once",
          "2: STARTMENU is given more than once", "3: HELP_BREAK is given more than once"}},
        {"a pseudo-command",
         nodes({{Menu, "M", -1, {}},
                {Command, "Wait", 0, "CM_WAIT <time>", true},
                {Command, "&Copy", 0, "cm_Copy"}}),
         {"1: The command \"CM_WAIT <time>\" is not a menu command"}},
        {"a command given twice is no problem",
         nodes({{Menu, "M", -1, {}},
                {Command, "Copy", 0, "cm_Copy"},
                {Command, "Copy", 0, "cm_Copy"}}),
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(messages(c.menu), c.expected);
    }
}

TEST(MenuCheck, ProblemFlagsOfTrickyCaptionsMenuAfterMenu)
{
    // Menus checked one after another by one SiblingCheck, as the tree is: an
    // access key clashes only within its own menu, case folded beyond ASCII too.
    struct Item
    {
        NodeKind kind;
        const char16_t *caption;
        // The problem flags joined by "|", 0 for none; one item can have several, such as a clash
        // and a lone "&".
        quint8 expected;
        bool pseudoCommand = false;
    };
    using Items = std::vector<Item>;
    struct Case
    {
        const char *what;
        // The menus in the order they are checked; one of them may have no items.
        std::vector<Items> menus;
    };
    constexpr quint8 clash = AccessKeyClash;
    // A lone "&" is looked for at the end of the whole caption: "&a\tCtrl+&" has one in its
    // shortcut, while the first mark of "x&\t&y" is neither lone nor a key. In "&&&A" the third
    // mark makes A the key, which clashes with "&a". The Kelvin sign U+212A folds to k and the
    // long s U+017F to s, but the sharp s U+00DF clashes with neither S. The plain "&x" gets 0
    // only if none of the four items before it took the key.
    const Case cases[] = {
        {"marks that are no key, and lone marks at the end",
         {{{Command, u"&&", 0},
           {Command, u"A&&b", 0},
           {Command, u"Tail &", LoneAmpersand},
           {Command, u"&&&", LoneAmpersand},
           {Command, u"x&\\t&y", 0},
           {Command, u"x\\t&a", 0},
           {Command, u"&a\\tCtrl+&", clash | LoneAmpersand},
           {Command, u"&&&A", clash}}}},
        {"a backslash that starts no tab is a key",
         {{{Command, u"&\\x", clash}, {Command, u"&\\", clash}, {Command, u"&\\t", 0}}}},
        {"the same caption in other letter cases",
         {{{Command, u"&Copy", clash},
           {Menu, u"&copy", clash},
           {KeptLine, u"&COPY", NotInList | clash}}}},
        {"keys beyond ASCII fold, some of them to ASCII",
         {{{Command, u"&\u00C4pfel", clash},
           {Command, u"&\u00E4h", clash},
           {Command, u"&\u0424\u0430\u0439\u043B", clash},
           {Command, u"&\u0444\u043E\u0442\u043E", clash},
           {Command, u"&\u212A", clash},
           {Command, u"&k", clash},
           {Command, u"&\u017F", clash},
           {Command, u"&S", clash},
           {Command, u"&\u00DF", 0}}}},
        {"items without a caption of their own take no key",
         {{{NodeKind::Separator, u"&x", 0},
           {NodeKind::Comment, u"&x tail &", 0},
           {NodeKind::StartMenu, u"&x", 0},
           {NodeKind::HelpBreak, u"&x", 0},
           {Command, u"&x", 0},
           {Command, u"Wait", NotMenuCommand, true},
           {KeptLine, u"Kept", NotInList}}}},
        {"the same keys in other menus, ASCII and beyond",
         {{{Command, u"&a", clash}, {Command, u"&A", clash}, {Command, u"&\u00E9", 0}},
          {{Command, u"&a", 0}, {Command, u"&\u00C9", 0}, {Command, u"&b", 0}},
          {},
          {{Command, u"&\u00E9", clash}, {Command, u"&b", 0}, {Command, u"&\u00C9", clash}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // One object serves all menus of a case, with startMenu, an add for each item and endMenu,
        // in that order. Its flags run on from menu to menu, so the expected ones are gathered in
        // the same order.
        SiblingCheck check;
        std::vector<quint8> expected;
        for (const Items &menu : c.menus) {
            check.startMenu();
            std::vector<SiblingItem> alone;
            for (const Item &item : menu) {
                const QString caption = QString::fromUtf16(item.caption);
                check.add(item.kind, caption, item.pseudoCommand);
                expected.push_back(item.expected);
                // The third field stays empty: add above is given no such value either, and both
                // ways must come to the same flags.
                alone.push_back({item.kind, caption, QString(), item.pseudoCommand});
                // The scan for the key agrees with the caption's split into its parts.
                EXPECT_EQ(accessKeyOf(caption), splitCaption(caption).accessKey)
                    << caption.toStdString();
            }
            // The flags are compared only after the menu has ended, because an item can get its
            // clash from a later one, as "&Copy" does from "&copy".
            check.endMenu();
            // One menu on its own gives what it gives among the others.
            const std::vector<quint8> own = siblingProblemFlags(alone);
            // The menu just ended owns the last entries of the flags, as many as it has items. For
            // a menu without items both ranges are empty, which counts as equal.
            EXPECT_TRUE(std::equal(own.begin(), own.end(), check.flags().end() - own.size(),
                                   check.flags().end()));
        }
        // Comparing the whole list also finds an entry too many or too few, which the look at the
        // tail could miss.
        EXPECT_EQ(check.flags(), expected);
    }
}

TEST(MenuCheck, OutlineFollowsTheReadersRules)
{
    const auto items = readMenuOutline(u"POPUP \"&A\"\r\n"
                                       u"  MENUITEM \"x, y\",cm_X  \r\n"
                                       u"; a comment\r\n"
                                       u"    POPUP \"B\r\n"
                                       u"    END_POPUP\r\n"
                                       u"END_POPUP\r\n"
                                       u"END_POPUP\r\n"
                                       u"MENUITEM SEPARATOR\r\n"
                                       u"POPUP \"Open\"\r\n"
                                       u"STARTMENU");
    // The test stops here on another count, as the lines below index up to 6.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0].caption, QString("&A"));
    EXPECT_EQ(items[0].parent, -1);
    // The indent and the trailing blanks are gone from the line, and the comma inside the quotes
    // does not end the caption.
    EXPECT_EQ(items[1].line, QString("MENUITEM \"x, y\",cm_X"));
    EXPECT_EQ(items[1].caption, QString("x, y"));
    EXPECT_EQ(items[1].lineNumber, 2);
    // A comment is an item of the menu it stands in, its text after the ";".
    EXPECT_EQ(items[2].kind, MenuLineKind::Comment);
    EXPECT_EQ(items[2].caption, QString(" a comment"));
    EXPECT_EQ(items[2].parent, 0);
    EXPECT_EQ(items[2].lineNumber, 3);
    // This POPUP line has no closing quote, so its caption runs to the end of the line.
    EXPECT_EQ(items[3].caption, QString("B"));
    EXPECT_EQ(items[3].parent, 0);
    EXPECT_EQ(items[3].lineNumber, 4);
    // The unbalanced END_POPUP closes nothing; the separator is top-level.
    EXPECT_EQ(items[4].kind, MenuLineKind::Separator);
    EXPECT_EQ(items[4].parent, -1);
    EXPECT_EQ(items[4].lineNumber, 8);
    // A menu still open at the end holds what follows it.
    EXPECT_EQ(items[6].kind, MenuLineKind::StartMenu);
    EXPECT_EQ(items[6].parent, 5);
}

// Gives each test its own temporary folder, which is deleted with the fixture, so files written by
// one test are not there for the next.
class MenuCheckFile : public ::testing::Test
{
protected:
    QTemporaryDir dir;

    // The file is opened without text mode, so the line ends reach the disk exactly as given. It
    // is closed when f goes out of scope, so the content is complete before the caller uses the
    // path.
    QString write(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    struct Run
    {
        int code;
        QString out;
        QString err;
    };
    // An empty optional means that no command list was given. That differs from a path that cannot
    // be read: the first only skips a check, the second ends with code 2.
    Run run(const QString &menu, const std::optional<QString> &commands)
    {
        QString out, err;
        QTextStream o(&out), e(&err);
        const int code = checkMenuFile(menu, commands, o, e);
        // Both streams write into the local strings, so they are flushed before the strings are
        // copied into the result.
        o.flush();
        e.flush();
        return {code, out, err};
    }

    void SetUp() override
    {
        // No stored installation folder: nothing outside the test is read.
        platform::settingsStore().remove(settings::path(settings::Key::InstallationFolder));
        inc = write("Totalcmd.inc",
                    "[_______________File______________]=0\r\n"
                    "cm_Copy=3101;Copy files\r\n"
                    "cm_Move=3102;Move files\r\n");
    }
    // The command list that SetUp writes. A usercmd.ini put into the same folder is taken into
    // account with it.
    QString inc;
};

TEST_F(MenuCheckFile, PrintsEachProblemWithItsLine)
{
    const QString menu = write("m.mnu",
                               "POPUP \"&Files\"\r\n"
                               "    MENUITEM \"&Copy\",cm_Copy\r\n"
                               "    MENUITEM \"&Cut\",$C1F\r\n"
                               "    MENUITEM \"Mo&ve\",3102\r\n"
                               "    MENUITEM \"Mine\",cm_Unknown\r\n"
                               "    POPUP \"Empty\"\r\n"
                               "    END_POPUP\r\n"
                               "    ; &Copy, a comment, is neither checked nor an item\r\n"
                               "    POPUP \"Notes\"\r\n"
                               "        ; only notes\r\n"
                               "    END_POPUP\r\n"
                               "END_POPUP\r\n");
    const Run r = run(menu, inc);
    EXPECT_EQ(r.code, 1);
    const QStringList expected = {
        ":2: The access key \"C\" is also used by \"&Cut\" in the same menu",
        ":3: The command \"$C1F\" is not in the command list",
        ":3: The access key \"C\" is also used by \"&Copy\" in the same menu",
        ":5: The command \"cm_Unknown\" is not in the command list",
        ":6: The menu is empty",
        ":9: The menu is empty",
    };
    // The path stands before the first message, and the joining text, a line end and the path,
    // puts it before each of the others.
    EXPECT_EQ(r.out, menu + expected.join(u'\n' + menu) + u'\n');
    EXPECT_EQ(r.err, QString());
}

TEST_F(MenuCheckFile, ExitCodes)
{
    const QString clean
        = write("clean.mnu", "POPUP \"&Files\"\r\n    MENUITEM \"&Copy\",cm_Copy\r\nEND_POPUP\r\n");
    // The code is 0 when nothing is found, 1 when there is at least one problem, and 2 when a file
    // cannot be read.
    Run r = run(clean, inc);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, QString());

    // A missing menu file or command list cannot be read.
    r = run(dir.filePath("none.mnu"), inc);
    EXPECT_EQ(r.code, 2);
    // Only the path and the colon are compared, not the reason that follows them.
    EXPECT_TRUE(r.err.startsWith(dir.filePath("none.mnu") + ": ")) << r.err.toStdString();
    r = run(clean, dir.filePath("none.inc"));
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains("none.inc")) << r.err.toStdString();
    // A folder is no file.
    r = run(dir.path(), inc);
    EXPECT_EQ(r.code, 2);

    // Without a command list the unknown commands are not checked, and it says so.
    const QString unknown
        = write("u.mnu", "POPUP \"&Files\"\r\n    MENUITEM \"&Copy\",cm_Nowhere\r\nEND_POPUP\r\n");
    r = run(unknown, std::nullopt);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.err.contains("not checked")) << r.err.toStdString();
    // With the list the same menu gives 1, which shows that the 0 above came from the skipped
    // check and not from the menu.
    EXPECT_EQ(run(unknown, inc).code, 1);
}

TEST_F(MenuCheckFile, TheUsersOwnCommandsBesideTheCommandListAreKnown)
{
    const QString menu = write("m.mnu",
                               "POPUP \"&Files\"\r\n"
                               "    MENUITEM \"&Mine\",em_Mine\r\n"
                               "    MENUITEM \"&Other\",em_Other\r\n"
                               "END_POPUP\r\n");
    // The path of this file is not passed to run; it is found beside the command list. The section
    // em_mine matches em_Mine in the menu, so letter case does not count, and em_Other, which has
    // no section, is the only one reported.
    write("usercmd.ini", "[em_mine]\r\ncmd=notepad\r\n");
    const Run r = run(menu, inc);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, menu + ":3: The command \"em_Other\" is not in the command list\n");
}

// Totalcmd.inc lists pseudo-commands with negative codes; a menu item may name
// one by its name or its code, and either way it is found and flagged.
TEST_F(MenuCheckFile, APseudoCommandIsFlaggedByNameAndByCode)
{
    const QString pseudo = write("Pseudo.inc",
                                 "cm_Copy=3101;Copy files\r\n"
                                 "CM_WAIT <time>=-12;Wait x milliseconds\r\n");
    const QString menu = write("m.mnu",
                               "POPUP \"&Files\"\r\n"
                               "    MENUITEM \"Wait\",CM_WAIT <time>\r\n"
                               "    MENUITEM \"Wait again\",-12\r\n"
                               "    MENUITEM \"Copy\",cm_Copy\r\n"
                               "END_POPUP\r\n");
    Run r = run(menu, pseudo);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out,
              menu + ":2: The command \"CM_WAIT <time>\" is not a menu command\n" + menu
                  + ":3: The command \"-12\" is not a menu command\n");
    // Without a list the code still tells.
    r = run(menu, std::nullopt);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, menu + ":3: The command \"-12\" is not a menu command\n");
}
