#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class QWidget;
class WorkDialog;

// The wait cursor while a command runs, shown once the outermost one has run
// half a second. A command runs to its end without the event loop, so no timer
// can fire in it: the loops of long work look at the clock instead, through
// WorkProgress::step. Restored when the outermost scope ends, however it ends.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

    // Shows the cursor once the command under way has run long enough.
    static void check();
    // How long a command runs before the cursor shows; the tests show it at once.
    static constexpr std::chrono::milliseconds defaultDelay{500};
    static void setDelay(std::chrono::milliseconds delay) { s_delay = delay; }

    // While a prompt waits for the user: the normal cursor, and the time it
    // waits is not the command's.
    class Paused
    {
    public:
        Paused();
        ~Paused();
        Paused(const Paused &) = delete;
        Paused &operator=(const Paused &) = delete;
    };

private:
    static inline BusyCursor *s_outermost = nullptr;
    static inline std::chrono::milliseconds s_delay = defaultDelay;
    QElapsedTimer m_clock;
    bool m_shown = false;
};

// One piece of work over a number of lines (Open, Save, Paste, Undo, Redo).
// Past dialogThreshold lines it shows a window-modal progress dialog, which
// takes the window's input until the work ends; only work that can be
// cancelled has a Cancel button. The loops doing the work report through step().
class WorkProgress
{
public:
    enum class Cancel { No, Allowed };
    static constexpr qsizetype dialogThreshold = 100000;
    // How often the dialog takes events: often enough that Cancel answers at
    // once, seldom enough that the work does not pay for it. The tests take
    // them at every look at the clock.
    static constexpr std::chrono::milliseconds defaultUpdateInterval{50};
    static void setUpdateInterval(std::chrono::milliseconds interval)
    {
        s_updateInterval = interval;
    }

    WorkProgress(QWidget *window, const QString &label, qsizetype lines,
                 Cancel cancel = Cancel::No);
    ~WorkProgress();
    WorkProgress(const WorkProgress &) = delete;
    WorkProgress &operator=(const WorkProgress &) = delete;

    // For work that counts more steps than it has lines, as where it goes
    // over some of them twice: the bar runs over that many. Whether a dialog
    // shows is still judged by the lines.
    void setSteps(qsizetype steps);
    // Whether the work can be cancelled: it has a dialog with a Cancel button.
    bool cancellable() const;
    // Whether the work under way was cancelled.
    static bool cancelled() { return s_cancelled; }
    // Whether work is under way: the window's own checks wait until it ends.
    static bool underWay() { return s_current != nullptr; }
    // Runs run from the event loop once no work is under way. What follows the
    // document's changes waits so while a dialog takes events part way through,
    // or it would go over a half-made document again and again.
    static void afterWork(QObject *context, std::function<void()> run);

    // From a loop: that many more lines of the work under way done (none for
    // work that only takes time); false once it is cancelled. Any long loop of
    // a command calls it, dialog or not, so that the wait cursor shows. Cheap
    // enough for every line: only every checkEvery-th call looks at the clock,
    // and the dialog takes events a few times a second.
    static bool step(qsizetype lines = 1)
    {
        s_done += lines;
        if ((++s_calls & (checkEvery - 1)) != 0)
            return !s_cancelled;
        return checkIn();
    }

private:
    static constexpr unsigned checkEvery = 1024;
    static bool checkIn();

    static inline unsigned s_calls = 0;
    static inline qsizetype s_done = 0;
    static inline std::chrono::milliseconds s_updateInterval = defaultUpdateInterval;
    static inline bool s_cancelled = false;
    static inline WorkProgress *s_current = nullptr;

    BusyCursor m_busy;
    std::unique_ptr<WorkDialog> m_dialog;
    std::vector<QPointer<QWidget>> m_frozen;
    // Pictures of the frozen parts as they stood, laid over them.
    std::vector<QPointer<QWidget>> m_covers;
    QElapsedTimer m_sinceUpdate;
    qsizetype m_lines = 0;
    WorkProgress *m_outer = nullptr;
    qsizetype m_outerDone = 0;
    bool m_cancelled = false;
};
