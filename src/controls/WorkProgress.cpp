#include "controls/WorkProgress.h"

#include "controls/Prompts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <utility>

// A progress dialog that Escape and the window's close button cancel only when
// it has a Cancel button: otherwise they would hide it halfway and hand the
// window its input back while the work goes on.
class WorkDialog : public QProgressDialog
{
public:
    WorkDialog(QWidget *window, bool cancellable)
        : QProgressDialog(window)
        , m_cancellable(cancellable)
    {
    }

    bool cancellable() const { return m_cancellable; }

    void reject() override
    {
        if (m_cancellable)
            cancel();
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        event->ignore();
        if (m_cancellable)
            cancel();
    }

private:
    bool m_cancellable;
};

BusyCursor::BusyCursor()
{
    if (s_outermost)
        return;
    s_outermost = this;
    m_clock.start();
}

BusyCursor::~BusyCursor()
{
    if (s_outermost != this)
        return;
    s_outermost = nullptr;
    if (m_shown)
        QGuiApplication::restoreOverrideCursor();
}

BusyCursor::Paused::Paused()
{
    if (s_outermost && std::exchange(s_outermost->m_shown, false))
        QGuiApplication::restoreOverrideCursor();
}

BusyCursor::Paused::~Paused()
{
    if (s_outermost)
        s_outermost->m_clock.start();
}

void BusyCursor::check()
{
    BusyCursor *outer = s_outermost;
    if (!outer || outer->m_shown || outer->m_clock.elapsed() < s_delay.count())
        return;
    outer->m_shown = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WorkProgress::WorkProgress(QWidget *window, const QString &label, qsizetype lines, Cancel cancel)
    : m_lines(lines)
    , m_outer(s_current)
    , m_outerDone(std::exchange(s_done, 0))
{
    s_current = this;
    s_cancelled = false;
    if (lines <= dialogThreshold || !window)
        return;
    const bool cancellable = cancel == Cancel::Allowed;
    m_dialog = std::make_unique<WorkDialog>(window, cancellable);
    m_dialog->setWindowTitle(Prompts::programTitle());
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumDuration(0);
    m_dialog->setLabelText(label);
    if (cancellable)
        m_dialog->setCancelButtonText(QCoreApplication::translate("WorkProgress", "Cancel"));
    else
        m_dialog->setCancelButton(nullptr);
    m_dialog->setRange(0, int(lines));
    m_dialog->setValue(0);
    m_dialog->show();
    // The dialog drawn, and the window as it stands before the work.
    QCoreApplication::processEvents();
    // The window holds a half-made document until the work ends: its parts
    // are not drawn again while the dialog takes events. (The window itself
    // stays drawable: Qt loses what it has to draw if the whole window waits.)
    // A part that is not drawn shows nothing where the system asks for it to
    // be drawn again (on Windows, as soon as the dialog is moved or another
    // window passed over it), so each one is covered by its picture as it stood.
    for (QWidget *part : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (part->isWindow() || !part->updatesEnabled())
            continue;
        if (part->isVisible()) {
            auto *cover = new QLabel(window);
            cover->setPixmap(part->grab());
            cover->setGeometry(part->geometry());
            cover->setAttribute(Qt::WA_TransparentForMouseEvents);
            cover->show();
            cover->raise();
            m_covers.push_back(cover);
        }
        part->setUpdatesEnabled(false);
        m_frozen.push_back(part);
    }
    m_sinceUpdate.start();
}

WorkProgress::~WorkProgress()
{
    for (const QPointer<QWidget> &part : m_frozen)
        if (part)
            part->setUpdatesEnabled(true);
    for (const QPointer<QWidget> &cover : m_covers)
        delete cover.data();
    s_current = m_outer;
    s_done = m_outerDone;
    s_cancelled = m_outer && m_outer->m_cancelled;
}

void WorkProgress::setSteps(qsizetype steps)
{
    m_lines = steps;
    if (m_dialog)
        m_dialog->setRange(0, int(steps));
}

bool WorkProgress::cancellable() const
{
    return m_dialog && m_dialog->cancellable();
}

void WorkProgress::afterWork(QObject *context, std::function<void()> run)
{
    // Looked at again a few times a second while the work goes on.
    QTimer::singleShot(s_current ? defaultUpdateInterval : std::chrono::milliseconds(0), context,
                       [context, run = std::move(run)] {
                           if (s_current)
                               afterWork(context, run);
                           else
                               run();
                       });
}

bool WorkProgress::checkIn()
{
    BusyCursor::check();
    WorkProgress *work = s_current;
    if (!work || !work->m_dialog)
        return !s_cancelled;
    // Once cancelled, the dialog is not shown again.
    if (!work->m_dialog->wasCanceled()
        && work->m_sinceUpdate.elapsed() >= s_updateInterval.count()) {
        work->m_sinceUpdate.start();
        work->m_dialog->setValue(int(qBound(qsizetype(0), s_done, work->m_lines)));
        // Paints the dialog and takes its clicks; the window's own input is blocked.
        QCoreApplication::processEvents();
    }
    if (work->m_dialog->wasCanceled())
        s_cancelled = work->m_cancelled = true;
    return !s_cancelled;
}
