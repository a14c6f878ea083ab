#include "shell/ButtonList.h"

#include "rules/NumberReading.h"

namespace {
int styleOf(const QString &entry)
{
    if (entry.isEmpty())
        return 0;
    const QChar first = entry.front();
    return first >= u'0' && first <= u'9' ? first.unicode() - u'0' : 0;
}
} // namespace

std::vector<ButtonSpec> parseButtonList(const QString &list, int imageCount)
{
    std::vector<ButtonSpec> buttons;
    const qsizetype length = list.size();
    qsizetype p = 1; // character positions count from 1
    int m = 0;
    for (;;) {
        const qsizetype comma = p <= length ? list.indexOf(u',', p - 1) : -1;
        const qsizetype e = comma >= 0 ? comma + 1 : length + 1;
        const QString entry = p <= length ? list.mid(p - 1, e - p) : QString();

        ButtonSpec button;
        button.style = styleOf(entry);
        button.name = entry.mid(1);
        switch (button.style) {
        case 0:
        case 1:
        case 2:
        case 5:
            button.image = ++m;
            break;
        case 3:
            break;
        case 4:
            button.width = readNumber(button.name);
            break;
        default:
            button.styleKnown = false;
            break;
        }
        buttons.push_back(button);

        p = e + 1;
        // Past the count only when there are no pictures at all; without this an
        // empty picture list would never end the loop.
        if (m >= imageCount)
            break;
    }
    return buttons;
}
