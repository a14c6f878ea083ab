#include "rules/CommandWord.h"

#include "rules/NumberReading.h"

#include <algorithm>

bool isPseudoCommandCode(QStringView code)
{
    // Without a minus sign no reading is negative; most codes are looked at at Open.
    return std::find(code.begin(), code.end(), u'-') != code.end()
        && readWholeNumber(code).value_or(0) < 0;
}

namespace {
// The text after the line's last comma; the whole line without one.
QStringView afterLastComma(QStringView line)
{
    const QChar *const begin = line.data();
    const QChar *at = begin + line.size();
    while (at != begin && at[-1] != u',')
        --at;
    return QStringView(at, begin + line.size());
}
} // namespace

CommandWordView::CommandWordView(QStringView line)
    : m_written(stripSpaces(afterLastComma(line)))
    , m_text(m_written)
{
    if (m_written.startsWith(u'$')) {
        m_spelled.append(u'&');
        m_spelled.append(u'H');
        m_spelled.append(m_written.constData() + 1, m_written.size() - 1);
        m_text = QStringView(m_spelled.constData(), m_spelled.size());
    }
    m_code = readWholeNumber(m_text).value_or(0);
}

CommandWord commandWord(QStringView line)
{
    const CommandWordView view(line);
    CommandWord word;
    word.written = view.written().toString();
    word.text = view.text().data() == view.written().data() ? word.written : view.text().toString();
    word.code = view.code();
    return word;
}
