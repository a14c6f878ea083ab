/*
 * Provides a filter line that builds its widgets late and hides itself when it has nothing left to
 * do. Placeholder and count are remembered in members, so they can be set before build has run and
 * are applied by it. Once built, the event filter on the line edit sees keys and focus changes
 * first and turns some of them into signals, while text changes come through the connection made
 * in build.
 */
#include "controls/FilterBox.h"
#include "controls/ImageList.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

FilterBox::FilterBox(const QString &placeholder, QWidget *parent)
    : QWidget(parent)
    , m_placeholder(placeholder)
{
    setAutoFillBackground(true);
}

void FilterBox::setVisible(bool visible)
{
    // Built before the base class shows the box, so that its layout is there from the first
    // showing; hiding a box that was never shown builds nothing.
    if (visible)
        build();
    QWidget::setVisible(visible);
}

QLineEdit *FilterBox::lineEdit()
{
    build();
    return m_edit;
}

void FilterBox::build()
{
    // The line edit doubles as the mark that building is done; a second run would add another
    // layout and connect the signals twice.
    if (m_edit)
        return;
    m_edit = new QLineEdit(this);
    m_count = new QLabel(this);
    // The program's own picture: the style's would be looked up in the icon
    // themes, file by file, on a desktop that has them.
    m_clear = m_edit->addAction(ImageList::picture(QStringLiteral(":/filter/clear.svg")),
                                QLineEdit::TrailingPosition);
    connect(m_clear, &QAction::triggered, m_edit, &QLineEdit::clear);
    setPlaceholder(m_placeholder);
    // Reached by its own keys, a click, or Tab into the list it stands above;
    // Tab leaves it for the rows.
    m_edit->setFocusPolicy(Qt::ClickFocus);
    m_edit->installEventFilter(this);
    // Focus given to the box itself goes on to the line edit.
    setFocusProxy(m_edit);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_count);
    setCount(m_countText);
    showClearButton();
    retranslateUi();
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        // The new text is announced before the box may hide, so receivers hear of an emptied
        // filter while the box still stands.
        showClearButton();
        emit textChanged(text);
        hideWhenDone();
    });
}

void FilterBox::showClearButton()
{
    // Only a box with text has anything to clear.
    m_clear->setVisible(!m_edit->text().isEmpty());
}

void FilterBox::retranslateUi()
{
    // The line edit draws the clear button as a tool button of its own.
    for (QToolButton *clear : m_edit->findChildren<QToolButton *>())
        clear->setAccessibleName(tr("Clear"));
}

void FilterBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Before build there is nothing to translate, and build calls retranslateUi itself.
    if (event->type() == QEvent::LanguageChange && m_edit)
        retranslateUi();
}

void FilterBox::setPlaceholder(const QString &placeholder)
{
    m_placeholder = placeholder;
    if (!m_edit)
        return;
    m_edit->setPlaceholderText(placeholder);
    m_edit->setAccessibleName(placeholder);
}

QString FilterBox::text() const
{
    return m_edit ? m_edit->text() : QString();
}

void FilterBox::clear()
{
    if (m_edit)
        m_edit->clear();
}

void FilterBox::open()
{
    // This runs setVisible and with it build, so m_edit is not null in the lines after it.
    show();
    m_edit->setFocus(Qt::ShortcutFocusReason);
    m_edit->selectAll();
}

bool FilterBox::hasFocusInBox() const
{
    return m_edit && m_edit->hasFocus();
}

void FilterBox::setCount(const QString &count)
{
    m_countText = count;
    if (!m_edit)
        return;
    m_count->setText(count);
    m_count->setVisible(!count.isEmpty());
    // A screen reader speaks a change of the focused box's description as the user types.
    m_edit->setAccessibleDescription(count);
}

QString FilterBox::count() const
{
    return m_countText;
}

void FilterBox::setPassingKeys(const QList<QKeySequence> &keys)
{
    m_passing = keys;
}

bool FilterBox::ownsKey(const QKeyEvent &key) const
{
    // The keypad flag is dropped, so that it does not spoil the exact comparison of modifiers
    // below.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // Delete belongs to the box with any modifiers, and the passing keys are not asked about it.
    if (key.key() == Qt::Key_Delete)
        return true;
    // Ctrl+A and Ctrl+Shift+A count; Ctrl+Alt+A does not and is left to the shortcuts.
    const bool control = modifiers == Qt::ControlModifier
        || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    if (!control || key.key() < Qt::Key_A || key.key() > Qt::Key_Z)
        return false;
    return !m_passing.contains(QKeySequence(key.keyCombination()));
}

void FilterBox::hideWhenDone()
{
    // Called both when the text changes and when the focus leaves, since either may come last.
    // Emptying the box while typing leaves it open.
    if (m_edit->text().isEmpty() && !m_edit->hasFocus())
        hide();
}

bool FilterBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::ShortcutOverride
            && ownsKey(*static_cast<QKeyEvent *>(event))) {
            // Accepting the override makes Qt deliver the key as an ordinary key press instead of
            // firing a shortcut bound to it.
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Tab)
                && key->modifiers() == Qt::NoModifier) {
                emit downPressed();
                return true;
            }
            // Backtab normally arrives with Shift held, so the modifiers are not tested here.
            if (key->key() == Qt::Key_Backtab) {
                emit backPressed();
                return true;
            }
            // The first Escape empties the box and the next one, finding it empty, is announced.
            if (key->key() == Qt::Key_Escape) {
                if (m_edit->text().isEmpty())
                    emit escapePressed();
                else
                    m_edit->clear();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // A menu or a box opened over the window brings the focus back.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                hideWhenDone();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FilterBox::keyPressEvent(QKeyEvent *event)
{
    // A key the line edit ignores comes up to the box; without this it would go on to the parent
    // widget.
    event->accept();
}

void FilterBox::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
}

void FilterBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void FilterBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void FilterBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}
