// The toolbar's button list, with the number of pictures taken from the first byte.

#include "rules/NumberReading.h"
#include "shell/ButtonList.h"

#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void fail(const char *what, int images, const QString &list)
{
    std::fprintf(stderr, "finding: %s\nimages: %d\nlist: %s\n", what, images,
                 qPrintable(list.toUtf8().toPercentEncoding()));
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int images = data[0];
    const QString list
        = QString::fromUtf8(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const std::vector<ButtonSpec> buttons = parseButtonList(list, images);

    // Entries are read one by one from the front; past the end they are empty.
    const QStringList entries = list.isEmpty() ? QStringList() : list.split(u',');
    int used = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const ButtonSpec &b = buttons[i];
        const QString entry = i < size_t(entries.size()) ? entries[qsizetype(i)] : QString();
        const QChar first = entry.isEmpty() ? QChar(u'0') : entry.front();
        const int style = first >= u'0' && first <= u'9' ? first.unicode() - u'0' : 0;
        if (b.style != style || b.name != entry.mid(1))
            fail("an entry is read wrongly", images, list);
        const bool bearsImage = style == 0 || style == 1 || style == 2 || style == 5;
        if (bearsImage ? b.image != ++used : b.image != 0)
            fail("the pictures are not handed out in order", images, list);
        if (b.styleKnown != (style <= 5))
            fail("a style is taken for known or unknown wrongly", images, list);
        if (style == 4 && b.width != readNumber(b.name))
            fail("a placeholder's width is not its number", images, list);
    }
    // The list ends right after the entry that takes the last picture.
    if (buttons.empty() || (images > 0 && (used != images || buttons.back().image != images)))
        fail("the list does not end at the last picture", images, list);
    if (images == 0 && buttons.size() != 1)
        fail("without pictures more than one entry is read", images, list);
    return 0;
}
