#pragma once

#include "MenuData.h"

#include <QString>
#include <memory>
#include <vector>

class EditorSession;

// One editor command as a user gives it, measured on an EditorSession. Only
// run() is timed; the rest puts the window into the state run() starts from
// and checks that run() did what the command does.
class Operation
{
public:
    virtual ~Operation() = default;

    // The benchmark's name, without the size.
    virtual QString id() const = 0;
    // The operation as the results table names it.
    virtual QString title() const = 0;
    // Sorting operations may also pay the logarithm of the data.
    virtual bool sorts() const { return false; }
    // The captions of the menus it runs on.
    virtual Captions captions() const { return Captions::Clashing; }

    // Once before a series of runs: the menu opened, the list in its start-up order.
    virtual void setUp(EditorSession &s);
    // Before each run.
    virtual void prepare(EditorSession &) { }
    virtual void run(EditorSession &s) = 0;
    // After each run: what went wrong (empty when nothing did), having undone
    // the run where the next one needs the state it found.
    virtual QString finish(EditorSession &s) = 0;
};

// An edit measured with the preview window shown beside it.
std::unique_ptr<Operation> withPreview(std::unique_ptr<Operation> edit);
// The same operation on the menus with realistic captions.
std::unique_ptr<Operation> onRealisticCaptions(std::unique_ptr<Operation> op);
// An edit with the accessibility bridge on and the window read as a screen reader does.
std::unique_ptr<Operation> withScreenReader(std::unique_ptr<Operation> edit);
// The menu checks over the whole menu.
std::unique_ptr<Operation> checkMenuOperation();

// Every measured operation, in the order of the results table.
std::vector<std::unique_ptr<Operation>> makeOperations();

// prepare(), run() and finish() once; run() is timed into seconds. Returns
// what went wrong, or an empty text.
QString runOnce(Operation &op, EditorSession &s, double &seconds);
