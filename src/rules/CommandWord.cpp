#include "rules/CommandWord.h"

#include "rules/NumberReading.h"

QStringView stripSpaces(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.sliced(1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

bool isPseudoCommandCode(QStringView code)
{
    // Without a minus sign no reading is negative; most codes are looked at at Open.
    return code.contains(u'-') && readWholeNumber(code).value_or(0) < 0;
}

CommandWordView::CommandWordView(QStringView line)
    : m_written(stripSpaces(line.sliced(line.lastIndexOf(u',') + 1)))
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
