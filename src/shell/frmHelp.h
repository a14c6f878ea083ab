#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class QPlainTextEdit;

// Shows the user's guide, read-only, beside the main window: it has no owner
// and is not modal. Closing it unloads it.
class frmHelp : public QWidget
{
    Q_OBJECT
public:
    frmHelp();

    QPlainTextEdit *Text1 = nullptr;

    void Form_Load();
    void Form_Resize();
    // Loads a text file into Text1, read in codePage (the system's 8-bit one when
    // none is given); a file that cannot be opened is reported, and false returned.
    bool OpenFile(const QString &Filename, std::optional<int> codePage = std::nullopt);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
};

// The help file to open: the first candidate that exists, else the first one,
// so that the message names the place the guide belongs.
QString readmeToOpen(const QStringList &candidates);
