/*
 * Shows a translated text and stores its context and English source on the object as a dynamic
 * property, one property per kind of text. retranslate() walks an object tree, reads those
 * properties back and sets each text again in the current language. Objects without such a
 * property keep the text they have.
 */
#include "controls/TranslatedTexts.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>
#include <optional>

namespace translated {
namespace {
// One dynamic property per kind of text, holding its context and source.
constexpr const char *textProperty = "menuvell_text";
constexpr const char *titleProperty = "menuvell_title";
constexpr const char *nameProperty = "menuvell_accessibleName";
constexpr const char *descriptionProperty = "menuvell_accessibleDescription";

QString keep(QObject *object, const char *property, const char *context, const char *source)
{
    // Both strings are copied, so the caller's pointers need not outlive the call. A second call
    // for the same kind replaces the first.
    object->setProperty(property, QVariantList{QByteArray(context), QByteArray(source)});
    return QCoreApplication::translate(context, source);
}

// The kept text, translated anew; nothing when none is kept.
std::optional<QString> again(const QObject *object, const char *property)
{
    // A property that was never set reads as an empty list, so its size of 0 means there is
    // nothing to translate.
    const QVariantList kept = object->property(property).toList();
    if (kept.size() != 2)
        return std::nullopt;
    return QCoreApplication::translate(kept[0].toByteArray().constData(),
                                       kept[1].toByteArray().constData());
}
} // namespace

// A text put on the action directly afterwards lasts only until the next retranslate(), which
// restores the kept one.
void setText(QAction *action, const char *context, const char *source)
{
    action->setText(keep(action, textProperty, context, source));
}

void setTitle(QMenu *menu, const char *context, const char *source)
{
    menu->setTitle(keep(menu, titleProperty, context, source));
}

void setAccessibleName(QWidget *widget, const char *context, const char *source)
{
    widget->setAccessibleName(keep(widget, nameProperty, context, source));
}

void setAccessibleDescription(QWidget *widget, const char *context, const char *source)
{
    widget->setAccessibleDescription(keep(widget, descriptionProperty, context, source));
}

void retranslate(QObject *root)
{
    // The search reaches children at every depth but leaves out the root, which is added by hand.
    QList<QObject *> objects = root->findChildren<QObject *>();
    objects.prepend(root);
    for (QObject *object : objects) {
        if (auto *action = qobject_cast<QAction *>(object)) {
            if (const auto text = again(action, textProperty))
                action->setText(*text);
        } else if (auto *widget = qobject_cast<QWidget *>(object)) {
            if (const auto name = again(widget, nameProperty))
                widget->setAccessibleName(*name);
            if (const auto description = again(widget, descriptionProperty))
                widget->setAccessibleDescription(*description);
            // A menu is a widget too, so its title is handled here, besides its accessible name
            // and description.
            if (auto *menu = qobject_cast<QMenu *>(widget))
                if (const auto title = again(menu, titleProperty))
                    menu->setTitle(*title);
        }
    }
}
} // namespace translated
