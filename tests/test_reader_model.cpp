/*
 * Builds 300 random menu files from one fixed seed, opens each in the real window, compares the
 * tree's outline with the predicted one, then saves and compares the bytes. ReaderModel writes a
 * file and its outline in step: a line that should show in the tree adds bytes and an expect()
 * entry, and a line without an entry must leave no trace. make() clears the file but not the
 * random generator, so a later file depends on the draws made for those before it.
 */
#include "MenuFileFixture.h"

#include <cctype>
#include <cstring>
#include <random>

namespace {
// A model of the menu file format, kept apart from the reader: it makes random
// files line by line, with the tree each one stands for, in the form the
// fixture's outline() gives. The real window must read every file into that
// tree, and with Keep Unchanged Lines save it unedited as the same bytes.
class ReaderModel
{
public:
    explicit ReaderModel(unsigned seed)
        : m_random(seed)
    {
    }

    struct File
    {
        QByteArray bytes;
        QStringList outline;
    };

    // Writes one to six top-level items with their submenus, then perhaps some foreign lines.
    // Cutting the last line end comes last, because it works on the finished bytes. The loop
    // removes a whole run of CR and LF, so empty lines at the end may go too, which the outline
    // does not notice.
    File make()
    {
        m_file = {};
        m_file.outline << QStringLiteral("root Total Commander Main Menu");
        items(0, pick(6) + 1);
        foreign();
        if (pick(3) == 0) // the last line without its end
            while (m_file.bytes.endsWith('\n') || m_file.bytes.endsWith('\r'))
                m_file.bytes.chop(1);
        return m_file;
    }

private:
    // Gives 0 to n - 1, so n must be above zero. The remainder is taken unsigned, which keeps it
    // from being negative.
    int pick(int n) { return int(m_random() % unsigned(n)); }
    // N is deduced from the array, so a choice can be added without changing a count. Listing a
    // value twice doubles its chance.
    template<typename T, size_t N> const T &oneOf(const T (&choices)[N])
    {
        return choices[size_t(pick(int(N)))];
    }

    // Each ASCII letter in upper or lower case at random.
    QByteArray anyCase(QByteArray word)
    {
        // The cast matters because isalpha is undefined for a negative char. Digits, spaces, & and
        // _ stay as they are and use up no draw.
        for (char &c : word)
            if (std::isalpha(static_cast<unsigned char>(c)) && pick(2))
                c = char(std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c)
                                                                     : std::toupper(c));
        return word;
    }

    // The length runs from 0 to longest inclusive, so empty captions and notes occur.
    QByteArray text(const char *alphabet, int longest)
    {
        QByteArray out;
        const int length = pick(longest + 1);
        const int letters = int(std::strlen(alphabet));
        for (int i = 0; i < length; ++i)
            out += alphabet[pick(letters)];
        return out;
    }
    // The alphabet has commas and semicolons, which the reader must not take for syntax inside
    // quotes, but no quote, which would end the caption early.
    QByteArray caption() { return text("abcXYZ &,;-1", 8); }

    // left(pick(2)) keeps at most one trailing blank character. A line ended by CR and followed by
    // an empty one ended by LF reads as a single CRLF; the outline stays right because an empty
    // line has no entry.
    void line(const QByteArray &content)
    {
        static const char *const blanks[] = {"", " ", "\t", "    ", " \t ", "\t\t"};
        static const char *const ends[] = {"\r\n", "\r\n", "\n", "\r"};
        m_file.bytes += QByteArray(oneOf(blanks)) + content
            + QByteArray(oneOf(blanks)).left(pick(2)) + oneOf(ends);
    }

    // Lines the reader leaves out: blank ones and foreign words.
    void foreign()
    {
        static const char *const lines[] = {"", "   ", "\t", "rem a note", "// MENUITEM", "END"};
        // Two draws: one time in three lines are allowed, and then there are 0 to 2 of them.
        for (int n = pick(3) == 0 ? pick(3) : 0; n > 0; --n)
            line(oneOf(lines));
    }

    void expect(int depth, const QString &item)
    {
        m_file.outline << QString(depth * 2, u' ') + item;
    }

    // Children of the root are written with depth 0 but expected at depth 1, since the root holds
    // depth 0 in the outline.
    void items(int depth, int count)
    {
        struct Command
        {
            const char *name;
            int code;
        };
        // Name and code must belong together in the window's command list: a line may give either,
        // while the outline expects the code.
        static const Command commands[]
            = {{"cm_Alpha", 300}, {"cm_Beta", 90}, {"cm_Gamma", 100}, {"cm_Delta", 3101}};
        for (int i = 0; i < count; ++i) {
            foreign();
            // Kind 6, a submenu, can be drawn only while depth is below 3. Menus therefore nest at
            // most three deep and the recursion ends.
            const int kind = pick(depth < 3 ? 7 : 6);
            switch (kind) {
            case 0:
            case 1: {
                const Command &c = oneOf(commands);
                // For cm_Alpha the forms are the name in mixed case, 300, $12C and &H12C, and they
                // must all read as command 300.
                const QByteArray forms[]
                    = {anyCase(c.name), QByteArray::number(c.code),
                       "$" + QByteArray::number(c.code, 16).toUpper(),
                       anyCase("&H") + QByteArray::number(c.code, 16).toUpper()};
                const QByteArray cap = caption();
                line(anyCase("MENUITEM") + " \"" + cap + "\"" + QByteArray(pick(2), ' ') + ","
                     + QByteArray(pick(3), ' ') + oneOf(forms));
                expect(depth + 1,
                       QStringLiteral("command %1 ").arg(c.code) + QString::fromLatin1(cap));
                break;
            }
            case 2: {
                // A command the list does not hold is kept as its line.
                const QByteArray cap = caption();
                // Written without anyCase(), because the outline repeats this text exactly. Blanks
                // that line() puts around it are not part of the kept text.
                const QByteArray kept = "MENUITEM \"" + cap + "\",em_nowhere";
                line(kept);
                expect(depth + 1,
                       "kept [" + QString::fromLatin1(kept) + "] " + QString::fromLatin1(cap));
                break;
            }
            case 3:
                line(anyCase("MENUITEM SEPARATOR"));
                expect(depth + 1, QStringLiteral("separator ") + QString(32, u'-'));
                break;
            case 4: {
                // Anything may follow the semicolon, quotes and keywords too.
                const QByteArray note = text("ab \";POPUP\t", 12);
                // This goes round line(), since a blank added at the end would become part of the
                // note.
                m_file.bytes += QByteArray(pick(3), '\t') + ";" + note + "\r\n";
                expect(depth + 1, "comment " + QString::fromLatin1(note));
                break;
            }
            case 5:
                if (pick(2)) {
                    line(anyCase("STARTMENU"));
                    expect(depth + 1, QStringLiteral("startmenu STARTMENU"));
                } else {
                    line(anyCase("HELP_BREAK"));
                    expect(depth + 1, QStringLiteral("helpbreak HELP_BREAK"));
                }
                break;
            default: {
                const QByteArray cap = caption();
                line(anyCase("POPUP") + " \"" + cap + "\"");
                // The menu's entry must come before those of its children, as in the outline.
                // END_POPUP adds no entry, and pick(4) may give 0, an empty menu.
                expect(depth + 1, "menu " + QString::fromLatin1(cap));
                items(depth + 1, pick(4));
                foreign();
                line(anyCase("END_POPUP"));
                break;
            }
            }
        }
    }

    std::mt19937 m_random;
    File m_file;
};

class ReaderModelTest : public MenuFileTest
{
};
} // namespace

TEST_F(ReaderModelTest, EveryFileReadsAsTheModelSaysAndSavesUneditedAsItsBytes)
{
    w->mnuFileKeepLines->setChecked(true);
    ReaderModel model(25);
    for (int n = 0; n < 300; ++n) {
        const ReaderModel::File file = model.make();
        // Shows the whole generated file when a check fails, so the case can be read without
        // running the generator again.
        SCOPED_TRACE(file.bytes.toStdString());
        openBytes("model.mnu", file.bytes);
        ASSERT_EQ(outline(), file.outline);
        w->mnuFileSave->trigger();
        ASSERT_EQ(readFile("model.mnu").toStdString(), file.bytes.toStdString());
    }
    prompts->expectDrained();
}
