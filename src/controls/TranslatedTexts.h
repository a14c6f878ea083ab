#pragma once

class QAction;
class QMenu;
class QObject;
class QWidget;

// Texts given once in English where an entry or a widget is made: each is
// shown in the language of the moment and kept on the object, so that
// retranslate() shows it again in the next one.
namespace translated {
void setText(QAction *action, const char *context, const char *source);
void setTitle(QMenu *menu, const char *context, const char *source);
void setAccessibleName(QWidget *widget, const char *context, const char *source);
void setAccessibleDescription(QWidget *widget, const char *context, const char *source);
// Every text kept on the object and on its children, shown again.
void retranslate(QObject *root);
} // namespace translated
