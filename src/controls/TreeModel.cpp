#include "controls/TreeModel.h"

#include "controls/ImageList.h"

#include <QFont>

QVariant TreeModel::data(const QModelIndex &index, int role) const
{
    const TreeControl::Node *n = nodeAt(index);
    if (!n)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return n->text;
    case Qt::DecorationRole: {
        if (!c->m_images)
            return {};
        if (n->warnings)
            if (const auto icon = c->m_images->iconByKey(QStringLiteral("warning")))
                return *icon;
        if (const auto icon = c->m_images->iconByKey(c->pictureName(n->image)))
            return *icon;
        return {};
    }
    case SelectedDecorationRole:
        // A warning shows whether the node is current or not. A selected
        // picture that the list lacks shows as no picture.
        if (!c->m_images || n->selectedImage == 0 || n->warnings)
            return {};
        return c->m_images->iconByKey(c->pictureName(n->selectedImage)).value_or(QIcon());
    case Qt::ToolTipRole: {
        // Plain text, as every tooltip: the warning's lines after the item's own.
        const QString tip = c->toolTipOf(int(index.internalId()));
        if (n->warnings) {
            const QString warning = c->warningText(int(index.internalId()));
            return tip.isEmpty() ? warning : tip + u'\n' + warning;
        }
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case Qt::FontRole:
        if (n->bold || n->italic) {
            // Only weight and slant are set: the view's own font gives the rest.
            QFont f;
            f.setBold(n->bold);
            f.setItalic(n->italic);
            return f;
        }
        return {};
    case KeyRole:
        return n->key;
    case ColoursRole:
        return int(n->colours);
    case GreyedRole:
        return n->greyed;
    default:
        return {};
    }
}
