#pragma once

#include <QString>
#include <optional>

class TreeControl;

// Find in Menu's own state, the text it looked for last, kept from one search
// to the next, and the search over the tree.
class MenuSearch
{
public:
    const QString &text() const { return m_text; }
    // Whether there is a text that finds anything at all.
    bool hasText() const;
    // Takes a text typed; false, keeping the one before, when it would find nothing.
    bool setText(const QString &text);
    // The next (or previous) item after the selected one that the text finds,
    // wrapping around once; nullopt when none does.
    std::optional<QString> find(const TreeControl &tree, const QString &root,
                                const QString &selected, bool forward) const;

private:
    QString m_text;
};
