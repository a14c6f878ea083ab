#pragma once

#include <QHash>
#include <QString>
#include <QToolBar>
#include <optional>
#include <utility>
#include <vector>

class ImageList;
class QMenu;
class QToolButton;

// The toolbar as the editor sees it: buttons numbered from 1 in the order they
// were appended, each with a style, a key that no other button has, a picture
// taken from the image list by its key, and a tooltip. A button shows its
// picture only, never a caption.
class ToolbarControl : public QToolBar
{
    Q_OBJECT
public:
    enum Style { Push = 0, Check = 1, Group = 2, Separator = 3, Placeholder = 4, DropDown = 5 };

    explicit ToolbarControl(QWidget *parent = nullptr);

    // The pictures stay owned by the caller and must outlive the toolbar's use of them.
    void setImageList(const ImageList *images);

    // Appends a push button with no key, picture or tooltip; returns its number.
    int addButton();
    int buttonCount() const { return int(m_buttons.size()); }

    // Setters fail on a number that is no button.
    bool setButtonStyle(int n, int style);
    // A placeholder's width; kept for other styles until they become placeholders.
    bool setButtonWidth(int n, double twipsWidth);
    // Fails when another button carries the key; an empty key is no key.
    bool setButtonKey(int n, const QString &key);
    // Fails when no picture of the image list has the key.
    bool setButtonImage(int n, const QString &imageKey);
    bool setButtonToolTip(int n, const QString &text);

    std::optional<int> buttonByKey(const QString &key) const;

    // Read-back; -1 or empty for a number that is no button.
    int buttonStyle(int n) const;
    QString buttonKey(int n) const;
    QString buttonToolTip(int n) const;
    double buttonWidth(int n) const;
    bool buttonHasImage(int n) const;
    QString buttonText(int n) const;

    // The pressed state of a check or group button; setPressed raises no click.
    bool isPressed(const QString &key) const;
    bool setPressed(const QString &key, bool pressed);

    // Adds an entry to a drop-down button's menu; fails for any other button or
    // when the menu has an entry with that key already.
    bool addMenuEntry(const QString &buttonKey, const QString &entryKey, const QString &text);
    QMenu *buttonMenu(const QString &buttonKey) const;

    // The clickable button, or nullptr for separators, placeholders and bad numbers.
    QToolButton *buttonWidget(int n) const;
    // Whatever stands for the button on the bar, of any style.
    QWidget *slotWidget(int n) const;

signals:
    // For check and group buttons the pressed state has already changed.
    void buttonClick(const QString &key);
    void buttonMenuClick(const QString &buttonKey, const QString &entryKey);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    struct Button
    {
        int style = Push;
        QString key;
        QString imageKey;
        QString toolTip;
        double width = 0;
        QAction *action = nullptr;
        QToolButton *tool = nullptr;
        QMenu *menu = nullptr;
        QWidget *gap = nullptr;
    };

    Button *button(int n);
    const Button *button(int n) const;
    const Button *buttonWithKey(const QString &key) const;
    // Replaces what stands on the bar for button n after its style changed.
    void buildSlot(int n);
    QToolButton *makeToolButton(int n);
    void applyIcon(Button &b) const;
    void clicked(int n);
    // The first and last numbers of the run of group buttons that holds button n.
    std::pair<int, int> groupOf(int n) const;
    void releaseGroupExcept(int n);

    const ImageList *m_images = nullptr;
    std::vector<Button> m_buttons;
    QHash<QString, int> m_keys;
};
