#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// One size of the data the editor is measured with.
struct BenchSize
{
    const char *name;
    int commands; // rows of the command list
    int items; // nodes of the menu below its root
};

inline constexpr std::array<BenchSize, 4> benchSizes{{
    {"typical", 600, 300},
    {"middle", 2000, 2000},
    {"large", 20000, 20000},
    {"huge", 80000, 80000},
}};
// The size that the goals against the floors are set for.
inline constexpr size_t largeSize = 2;

// The items of the extra menu that Move Up carries.
inline constexpr int bigMenuItems = 1000;
inline const QString bigMenuCaption = QStringLiteral("Big menu");
// The one top-level menu that holds the whole menu for the biggest delete.
inline const QString wholeMenuCaption = QStringLiteral("Whole menu");

// The captions of a generated menu. Clashing: every command is "Item &n", so
// the access keys of a menu clash and nearly every item is warned, the worst
// case for the checks. Realistic: each item of a menu of at most 36 items (the
// top level and the big menu have more) its own access key, as a menu a user
// keeps has; nothing is warned. The commands and the tree are the same in both.
enum class Captions { Clashing, Realistic };

// Deterministic data: the same size always gives the same bytes.
namespace menudata {
// A Totalcmd.inc of that many commands under section headings, each with its
// own name, code and description, in an order that no column sorts by.
QByteArray commandList(int commands);
// A menu file of that many items in menus of ten to thirty items nested up to
// four levels, its commands written by name, decimal and "$" hexadecimal in
// turn, CR LF. With extraMenu, a menu of bigMenuItems commands stands second
// on the top level.
QByteArray menuFile(int items, int commands, bool extraMenu = false,
                    Captions captions = Captions::Clashing);
// A menu file's lines as the items of one top-level menu, wholeMenuCaption.
QByteArray inOneMenu(const QByteArray &menu);
// The command name of command number n.
QString commandName(int n);
// Writes the size's menu file into folder as menu.mnu and, with withList, its
// command list as Totalcmd.inc; false when a file could not be written.
bool writeFiles(const QString &folder, const BenchSize &size, Captions captions, bool withList);
} // namespace menudata
