/*
 * Keeps one record per button in m_buttons and a hash from key to number, and builds what stands
 * on the bar from the record. Numbers start at 1, so button n sits at index n - 1, and buttons are
 * only ever appended, which keeps the numbers held by m_keys and by the signal handlers right. A
 * setter stores its value in the record and updates the live widget if there is one; a change of
 * style throws the widget away and buildSlot() makes the next from the record. A click goes from
 * the tool button through clicked(), which settles the group, to buttonClick.
 */
#include "controls/ToolbarControl.h"
#include "controls/ViewAccessibility.h"

#include "controls/ImageList.h"
#include "controls/Twips.h"

#include <QEvent>
#include <QMenu>
#include <QToolButton>
#include <cmath>

namespace {
constexpr int iconPixels = 32;
} // namespace

ToolbarControl::ToolbarControl(QWidget *parent)
    : QToolBar(parent)
{
    setIconSize(QSize(iconPixels, iconPixels));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    retranslateUi();
}

// Runs from the constructor and again on each language change. The button is Qt's own and is found
// by its object name; if none has that name, nothing happens.
void ToolbarControl::retranslateUi()
{
    // The button that shows the buttons a narrow window leaves no room for.
    if (auto *more = findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("More buttons"));
}

void ToolbarControl::changeEvent(QEvent *event)
{
    QToolBar::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// Icons are looked up again by the stored image keys. A key the list lacks, or a null list, leaves
// the button blank but keeps its key, so a later list can fill it again.
void ToolbarControl::setImageList(const ImageList *images)
{
    m_images = images;
    for (Button &b : m_buttons)
        applyIcon(b);
}

int ToolbarControl::addButton()
{
    // The record has to exist before buildSlot() reads it. Growing the vector may move the
    // records, so a Button pointer must not be held across this call.
    m_buttons.push_back({});
    const int n = buttonCount();
    buildSlot(n);
    return n;
}

ToolbarControl::Button *ToolbarControl::button(int n)
{
    // With three buttons, 1 to 3 give indexes 0 to 2, while 0 and 4 give nullptr.
    return n >= 1 && n <= buttonCount() ? &m_buttons[n - 1] : nullptr;
}

const ToolbarControl::Button *ToolbarControl::button(int n) const
{
    return n >= 1 && n <= buttonCount() ? &m_buttons[n - 1] : nullptr;
}

const ToolbarControl::Button *ToolbarControl::buttonWithKey(const QString &key) const
{
    const auto n = buttonByKey(key);
    return n ? button(*n) : nullptr;
}

bool ToolbarControl::setButtonStyle(int n, int style)
{
    Button *b = button(n);
    if (!b || style < Push || style > DropDown)
        return false;
    // A rebuild loses the pressed state and the menu entries, so setting the style a button
    // already has leaves its widget alone. Key, picture, tooltip and width live in the record and
    // survive.
    if (b->style != style) {
        b->style = style;
        buildSlot(n);
    }
    return true;
}

bool ToolbarControl::setButtonWidth(int n, double twipsWidth)
{
    Button *b = button(n);
    // The isfinite test also stops NaN, which the comparison with 0 would let through.
    if (!b || !std::isfinite(twipsWidth) || twipsWidth < 0)
        return false;
    b->width = twipsWidth;
    if (b->gap)
        b->gap->setFixedWidth(twips::toPixels(twipsWidth));
    return true;
}

bool ToolbarControl::setButtonKey(int n, const QString &key)
{
    Button *b = button(n);
    if (!b)
        return false;
    // Setting a button's own key again succeeds without change. An empty key is never in the hash,
    // so it gets past this test and clears the old one.
    const auto owner = m_keys.constFind(key);
    if (owner != m_keys.constEnd())
        return *owner == n;
    // The old key is freed before the new one is entered: when button 2 goes from "a" to "b", "a"
    // can be given to another button at once.
    m_keys.remove(b->key);
    b->key = key;
    if (!key.isEmpty())
        m_keys.insert(key, n);
    return true;
}

bool ToolbarControl::setButtonImage(int n, const QString &imageKey)
{
    Button *b = button(n);
    // A refused key leaves the earlier picture in place. An accepted one is stored even for a
    // separator and shows once the style calls for a tool button.
    if (!b || !m_images || !m_images->iconByKey(imageKey))
        return false;
    b->imageKey = imageKey;
    applyIcon(*b);
    return true;
}

bool ToolbarControl::setButtonToolTip(int n, const QString &text)
{
    Button *b = button(n);
    if (!b)
        return false;
    b->toolTip = text;
    // A separator has neither widget, so its tooltip is only stored until a change of style.
    if (QWidget *shown = b->tool ? static_cast<QWidget *>(b->tool) : b->gap) {
        shown->setToolTip(text);
        // A button shows no caption, so its tooltip is what a screen reader names it by.
        shown->setAccessibleName(text);
    }
    return true;
}

std::optional<int> ToolbarControl::buttonByKey(const QString &key) const
{
    const auto found = m_keys.constFind(key);
    if (found == m_keys.constEnd())
        return std::nullopt;
    return *found;
}

int ToolbarControl::buttonStyle(int n) const
{
    const Button *b = button(n);
    return b ? b->style : -1;
}

QString ToolbarControl::buttonKey(int n) const
{
    const Button *b = button(n);
    return b ? b->key : QString();
}

QString ToolbarControl::buttonToolTip(int n) const
{
    const Button *b = button(n);
    return b ? b->toolTip : QString();
}

double ToolbarControl::buttonWidth(int n) const
{
    const Button *b = button(n);
    return b ? b->width : 0;
}

bool ToolbarControl::buttonHasImage(int n) const
{
    const Button *b = button(n);
    return b && b->tool && !b->tool->icon().isNull();
}

QString ToolbarControl::buttonText(int n) const
{
    const Button *b = button(n);
    if (!b || !b->tool || b->tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return QString();
    return b->tool->text();
}

bool ToolbarControl::isPressed(const QString &key) const
{
    const Button *b = buttonWithKey(key);
    return b && b->tool && b->tool->isChecked();
}

bool ToolbarControl::setPressed(const QString &key, bool pressed)
{
    const auto n = buttonByKey(key);
    Button *b = n ? button(*n) : nullptr;
    // Only these two styles are checkable, and buildSlot() gives both a tool button, so b->tool
    // needs no null test below.
    if (!b || (b->style != Check && b->style != Group))
        return false;
    b->tool->setChecked(pressed);
    // Pressing moves the press within the group; releasing touches this button alone and can leave
    // the group with none down.
    if (pressed && b->style == Group)
        releaseGroupExcept(*n);
    return true;
}

bool ToolbarControl::addMenuEntry(const QString &buttonKey, const QString &entryKey,
                                  const QString &text)
{
    QMenu *menu = buttonMenu(buttonKey);
    if (!menu)
        return false;
    // Entries with an empty key are exempt from the duplicate test, so a menu can hold several.
    if (!entryKey.isEmpty()) {
        for (const QAction *entry : menu->actions())
            if (entry->data().toString() == entryKey)
                return false;
    }
    QAction *entry = menu->addAction(text);
    entry->setData(entryKey);
    // The number is captured, not the key, so an entry reports the key its button has when it is
    // chosen, even if that was changed after the entry was added.
    const int n = *buttonByKey(buttonKey);
    connect(entry, &QAction::triggered, this,
            [this, n, entryKey] { emit buttonMenuClick(m_buttons[n - 1].key, entryKey); });
    return true;
}

QMenu *ToolbarControl::buttonMenu(const QString &buttonKey) const
{
    const Button *b = buttonWithKey(buttonKey);
    return b ? b->menu : nullptr;
}

QToolButton *ToolbarControl::buttonWidget(int n) const
{
    const Button *b = button(n);
    return b ? b->tool : nullptr;
}

QWidget *ToolbarControl::slotWidget(int n) const
{
    const Button *b = button(n);
    return b ? widgetForAction(b->action) : nullptr;
}

void ToolbarControl::buildSlot(int n)
{
    Button &b = m_buttons[n - 1];
    if (b.action) {
        removeAction(b.action);
        delete b.action; // takes the button's widget and menu with it
    }
    // These pointed at what was just deleted; each branch below sets only those its style uses.
    b.tool = nullptr;
    b.menu = nullptr;
    b.gap = nullptr;

    // Index n is the button after n, so the new action goes back into the old place. Of three
    // buttons, rebuilding 2 inserts before button 3; rebuilding 3 passes nullptr, which appends.
    QAction *before = n < buttonCount() ? m_buttons[n].action : nullptr;
    if (b.style == Separator) {
        b.action = insertSeparator(before);
    } else if (b.style == Placeholder) {
        b.gap = new QWidget;
        b.gap->setFixedWidth(twips::toPixels(b.width));
        b.gap->setToolTip(b.toolTip);
        b.action = insertWidget(before, b.gap);
    } else {
        b.tool = makeToolButton(n);
        b.action = insertWidget(before, b.tool);
    }
}

QToolButton *ToolbarControl::makeToolButton(int n)
{
    Button &b = m_buttons[n - 1];
    auto *tool = new QToolButton;
    tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tool->setIconSize(iconSize());
    connect(this, &QToolBar::iconSizeChanged, tool, &QToolButton::setIconSize);
    tool->setAutoRaise(true);
    // A click leaves the keyboard focus where it was, for instance in a text being edited.
    tool->setFocusPolicy(Qt::NoFocus);
    tool->setToolTip(b.toolTip);
    tool->setAccessibleName(b.toolTip);
    tool->setCheckable(b.style == Check || b.style == Group);
    if (b.style == DropDown) {
        b.menu = new QMenu(tool);
        tool->setMenu(b.menu);
        // The arrow opens the menu, while the rest of the button still raises a click.
        tool->setPopupMode(QToolButton::MenuButtonPopup);
        accessibility::exposeMenuButton(tool);
    }
    // applyIcon() returns early without a tool, so the pointer is set here, before
    // makeToolButton() returns it.
    b.tool = tool;
    applyIcon(b);
    connect(tool, &QToolButton::clicked, this, [this, n] { clicked(n); });
    return tool;
}

void ToolbarControl::applyIcon(Button &b) const
{
    if (!b.tool)
        return;
    const auto icon
        = m_images && !b.imageKey.isEmpty() ? m_images->iconByKey(b.imageKey) : std::nullopt;
    b.tool->setIcon(icon ? *icon : QIcon());
}

void ToolbarControl::clicked(int n)
{
    Button &b = m_buttons[n - 1];
    // Qt has already toggled a checkable button by now, which is all a check button needs.
    if (b.style == Group) {
        // A group button stays down when clicked again; the click only moves the press.
        b.tool->setChecked(true);
        releaseGroupExcept(n);
    }
    emit buttonClick(b.key);
}

// Walks outward from n while the neighbour is a group button; any other style ends the run. For
// Push, Group, Group, Separator, Group, n = 3 gives {2, 3}. The style of n itself is not tested,
// so callers check it first.
std::pair<int, int> ToolbarControl::groupOf(int n) const
{
    int first = n;
    while (first > 1 && m_buttons[first - 2].style == Group)
        --first;
    int last = n;
    while (last < buttonCount() && m_buttons[last].style == Group)
        ++last;
    return {first, last};
}

// setChecked() raises no clicked signal, so releasing the others does not come back into
// clicked().
void ToolbarControl::releaseGroupExcept(int n)
{
    const auto [first, last] = groupOf(n);
    for (int i = first; i <= last; ++i)
        if (i != n)
            m_buttons[i - 1].tool->setChecked(false);
}
