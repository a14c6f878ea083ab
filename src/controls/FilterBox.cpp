#include "controls/FilterBox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

FilterBox::FilterBox(const QString &placeholder, QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_count(new QLabel(this))
{
    setAutoFillBackground(true);
    setPlaceholder(placeholder);
    m_edit->setClearButtonEnabled(true);
    // Reached by its own keys, a click, or Tab into the list it stands above;
    // Tab leaves it for the rows.
    m_edit->setFocusPolicy(Qt::ClickFocus);
    retranslateUi();
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_count);
    setCount(QString());
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        emit textChanged(text);
        hideWhenDone();
    });
}

void FilterBox::retranslateUi()
{
    // The clear button is the line edit's own, made once the button is enabled.
    for (QToolButton *clear : m_edit->findChildren<QToolButton *>())
        clear->setAccessibleName(tr("Clear"));
}

void FilterBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void FilterBox::setPlaceholder(const QString &placeholder)
{
    m_edit->setPlaceholderText(placeholder);
    m_edit->setAccessibleName(placeholder);
}

QString FilterBox::text() const
{
    return m_edit->text();
}

void FilterBox::clear()
{
    m_edit->clear();
}

void FilterBox::open()
{
    show();
    m_edit->setFocus(Qt::ShortcutFocusReason);
    m_edit->selectAll();
}

bool FilterBox::hasFocusInBox() const
{
    return m_edit->hasFocus();
}

void FilterBox::setCount(const QString &count)
{
    m_count->setText(count);
    m_count->setVisible(!count.isEmpty());
    // A screen reader speaks a change of the focused box's description as the user types.
    m_edit->setAccessibleDescription(count);
}

QString FilterBox::count() const
{
    return m_count->isHidden() ? QString() : m_count->text();
}

void FilterBox::setPassingKeys(const QList<QKeySequence> &keys)
{
    m_passing = keys;
}

bool FilterBox::ownsKey(const QKeyEvent &key) const
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Delete)
        return true;
    const bool control = modifiers == Qt::ControlModifier
        || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    if (!control || key.key() < Qt::Key_A || key.key() > Qt::Key_Z)
        return false;
    return !m_passing.contains(QKeySequence(key.keyCombination()));
}

void FilterBox::hideWhenDone()
{
    if (m_edit->text().isEmpty() && !m_edit->hasFocus())
        hide();
}

bool FilterBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::ShortcutOverride
            && ownsKey(*static_cast<QKeyEvent *>(event))) {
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
            if (key->key() == Qt::Key_Backtab) {
                emit backPressed();
                return true;
            }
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
