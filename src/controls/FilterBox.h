#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;

// A one-line box for a filter text, with a count beside it. It is shown on
// request and hides itself again once it is empty and the focus has left it.
// Keys and clicks it does not use go no further than the box: the control
// around it must not take them for its own. What it holds is made the first
// time it is shown (or its line edit is asked for): a window that never filters
// never pays for it.
class FilterBox : public QWidget
{
    Q_OBJECT
public:
    FilterBox(const QString &placeholder, QWidget *parent = nullptr);

    QString text() const;
    void clear();
    // Shows the box and puts the focus in it, with its text selected.
    void open();
    bool hasFocusInBox() const;
    // What the empty box shows, and its name for a screen reader.
    void setPlaceholder(const QString &placeholder);
    void setCount(const QString &count);
    QString count() const;
    QLineEdit *lineEdit();
    // While the box has the focus, Delete and every Ctrl+letter are its own,
    // whatever the platform's editing keys are, except these.
    void setPassingKeys(const QList<QKeySequence> &keys);
    void setVisible(bool visible) override;

signals:
    void textChanged(const QString &text);
    // Down or Tab in the box: the user goes on to what the box filters.
    void downPressed();
    // Escape in an empty box.
    void escapePressed();
    // Shift+Tab in the box: the user goes back to what comes before the box.
    void backPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void build();
    void showClearButton();
    void retranslateUi();
    void hideWhenDone();
    bool ownsKey(const QKeyEvent &key) const;

    QLineEdit *m_edit = nullptr;
    QLabel *m_count = nullptr;
    QAction *m_clear = nullptr;
    QString m_placeholder;
    QString m_countText;
    QList<QKeySequence> m_passing;
};
