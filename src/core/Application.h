#pragma once

#include <QApplication>

// The application of the editor: a command that runs out of memory is told of
// and taken back, and the program goes on, instead of ending with the edits.
class Application : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;
};
