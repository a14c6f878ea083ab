#include "EditorSession.h"
#include "Operations.h"
#include "controls/ViewAccessibility.h"
#include "core/frmMain.h"

#include <QAbstractItemView>
#include <QAccessible>

namespace {
// What a screen reader has read of a view before the edit: the view, and each
// item in sight with the items in sight under it.
void readShown(QAccessibleInterface *at, const QRect &inSight)
{
    if (!at)
        return;
    at->text(QAccessible::Name);
    for (int i = 0; i < at->childCount(); ++i) {
        QAccessibleInterface *child = at->child(i);
        if (child && child->rect().intersects(inSight))
            readShown(child, inSight);
    }
}

void readView(QAbstractItemView *view)
{
    QAccessibleInterface *at = QAccessible::queryAccessibleInterface(view);
    const QWidget *port = view->viewport();
    readShown(at, QRect(port->mapToGlobal(QPoint(0, 0)), port->size()));
    if (at && at->focusChild())
        at->focusChild()->text(QAccessible::Name);
}

// An edit with the accessibility bridge on, as when a screen reader runs: the
// views tell every change to the tools, which have read what the window shows.
// Offscreen, where Qt has no bridge, the program's own notices go to a listener
// that reads what each one names, as a tool does; under X11 with the AT-SPI bus
// Qt's bridge carries them, and the views' own notices, too.
class WithScreenReader : public Operation
{
public:
    explicit WithScreenReader(std::unique_ptr<Operation> edit)
        : m_edit(std::move(edit))
    {
    }
    QString id() const override { return m_edit->id() + QStringLiteral("ScreenReader"); }
    QString title() const override
    {
        return m_edit->title() + QStringLiteral(", screen reader on");
    }
    void setUp(EditorSession &s) override { m_edit->setUp(s); }
    void prepare(EditorSession &s) override
    {
        accessibility::setListener([](QAccessibleEvent *event) {
            if (QAccessibleInterface *at = event->accessibleInterface())
                at->text(QAccessible::Name);
        });
        QAccessible::setActive(true);
        m_edit->prepare(s);
        s.settle();
        readView(s.window().TreeView1->widget());
        readView(s.window().ListView1->widget());
    }
    void run(EditorSession &s) override { m_edit->run(s); }
    QString finish(EditorSession &s) override
    {
        const QString error = m_edit->finish(s);
        QAccessible::setActive(false);
        accessibility::setListener({});
        return error;
    }

private:
    std::unique_ptr<Operation> m_edit;
};
} // namespace

std::unique_ptr<Operation> withScreenReader(std::unique_ptr<Operation> edit)
{
    return std::make_unique<WithScreenReader>(std::move(edit));
}
