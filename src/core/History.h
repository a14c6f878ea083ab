#pragma once

#include "controls/ListControl.h"
#include "controls/TreeControl.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <exception>
#include <memory>
#include <variant>
#include <vector>

class frmMain;
class QAction;
class EditStep;

// The state outside the controls that an undo step puts back; the window takes
// and restores it.
struct ViewSnapshot
{
    QString selected, current;
    TreeControl::Relationship insertRelation = TreeControl::Child;
    TreeControl::Colours selectedColours = TreeControl::Colours::Plain;
    TreeControl::Colours currentColours = TreeControl::Colours::Plain;
    bool currentBold = false;
    bool startChecked = false, breakChecked = false;
    bool checksDiffer(const ViewSnapshot &other) const
    {
        return startChecked != other.startChecked || breakChecked != other.breakChecked;
    }
};

// The undo history of the document: one step for each command that changed the
// tree, the list's marks or the marker check marks. A step is what the controls
// reported while the command ran, undone by applying the inverses in reverse
// order; no step holds a copy of the document.
class History : public QObject
{
    Q_OBJECT
public:
    explicit History(frmMain &main);
    ~History() override;

    // Keeps the two actions' texts and enabled states with the history.
    void attach(QAction *undo, QAction *redo);
    // Shows the next steps in the two actions, in the language of the moment.
    void updateActions();
    void undo();
    void redo();
    // A new document: nothing to undo, and this state is the saved one.
    void clear();
    // The document as it stands is the one last written.
    void markClean();
    // A change to the document that no step holds (the code page it is saved in):
    // from here on no undo or redo leads back to the file last written.
    void changedOutsideSteps();
    // Off, commands make no steps: how the benchmarks measure an edit without the history.
    void setEnabled(bool on) { m_enabled = on; }
    // How many steps are done: the place in the history.
    int position() const { return m_stack.index(); }

    // A step's name for a command on an item: the command and the caption in
    // quotes, a long caption cut short.
    static QString named(const QString &command, const QString &caption);

private:
    friend class EditScope;
    friend class EditStep;

    // Items moved one after another from one menu to one place.
    struct MoveRun
    {
        std::optional<QString> fromParent;
        TreeControl::Position to;
        std::vector<QString> keys;
        // Where the last of them stood.
        std::optional<QString> lastPrevious;
    };
    using Change = std::variant<TreeControl::Change, ListControl::Change, MoveRun>;
    // A row's colour and picture before and after the command that runs.
    struct Look
    {
        ListControl::RowId row = 0;
        QColor oldColour{}, newColour{};
        int oldPicture = 0, newPicture = 0;
        bool colour = false, picture = false;
    };
    void record(const TreeControl::Change &change);
    void record(const ListControl::Change &change);
    void keepChangedLooks(EditStep &step);
    // Where a step adds or removes more nodes than it leaves, the tree tells its view as a reset.
    void tellBulkAsReset(const std::vector<Change> &changes, bool forward);
    // Undoes the additions changes[begin, end), which follow one another in a step.
    void takeBackAdded(const std::vector<Change> &changes, size_t begin, size_t end);
    // How many items a change changes.
    static qsizetype weight(const Change &change);
    // Counts a change applied into the progress shown: the tree counts the
    // nodes it puts back or takes away as it goes, the rest are counted here.
    static void stepPast(const Change &change);
    void apply(const TreeControl::Change &change, bool forward);
    void apply(const MoveRun &run, bool forward);
    void apply(const ListControl::Change &change, bool forward);
    // The row a change of the list was made to, or the row of its command after a reload.
    std::optional<ListControl::RowId> rowOf(const ListControl::Change &change) const;
    // Gives back the pictures and colours a step changed (the inverses when not forward).
    void applyLooks(const std::vector<ListControl::Change> &looks, bool forward);
    void relink();
    void begin();
    // failed: the command was cut short by an exception; what it did is taken back.
    void end(const QString &name, bool failed);
    void followClean();

    frmMain &m_main;
    QUndoStack m_stack;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    // The step being recorded while a command runs, and how many scopes are open.
    std::unique_ptr<EditStep> m_recording;
    int m_depth = 0;
    // Set while a step is applied, so that its own changes are not recorded again.
    bool m_applying = false;
    bool m_enabled = true;
    // Whether the document was modified before the command being recorded began.
    bool m_modifiedBefore = false;
    // The looks recorded while a command runs, and where each row's is.
    std::vector<Look> m_looks;
    QHash<ListControl::RowId, size_t> m_lookAt;
    // The items a step being applied put back or took away.
    std::vector<QString> m_comeOrGone;
};

// Makes everything one user command changes a single undo step: it starts
// recording where it is made and pushes the step where it ends, if anything
// changed. Scopes nest; only the outermost one makes a step, so a handler that
// calls others is still one step. Make one at the top of a handler:
//     EditScope step(*this, History::named(u"Delete"_s, caption));
class EditScope
{
public:
    EditScope(frmMain &main, QString name);
    ~EditScope();
    EditScope(const EditScope &) = delete;
    EditScope &operator=(const EditScope &) = delete;
    // For a command whose name is known only once it has run.
    void setName(QString name) { m_name = std::move(name); }

private:
    History &m_history;
    QString m_name;
    // An exception that leaves the scope is one more than were under way at its start.
    int m_exceptions = std::uncaught_exceptions();
};
