#pragma once

#include <QString>
#include <Qt>

class QWidget;
class frmMain;

// The keys of the default menu's top level, in the order a new menu holds them.
struct DefaultMenuKeys
{
    QString files, mark, commands, net, show, configuration, startMarker, helpBreak, help;

    // Takes the keys of w's top level; all empty when it is not the default menu's.
    void readDefaultMenu(const frmMain &w);
};

// Adds a node as the last child of parent, under a new key made from tag, as the
// menu reader does; the key, or an empty one when no key was left or the add failed.
QString addNode(frmMain &w, const QString &parent, const QString &tag, const QString &text,
                const QString &image, const QString &selectedImage = {});

// Types text into the label editor open in view (a tree or list view), replacing
// what it holds, ends the edit with key and lets the view commit it; false (and
// nothing typed) when no editor is open.
bool typeLabel(QWidget *view, const QString &text, Qt::Key key = Qt::Key_Return);
