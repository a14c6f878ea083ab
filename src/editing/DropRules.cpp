#include "editing/DropRules.h"

bool dropAllowed(const DropCase &drop)
{
    if (drop.dragged == NodeKind::Root || drop.intoItself)
        return false;
    const bool onto = drop.at == DropAt::Onto;
    // The root stands alone at the top: nothing goes beside it.
    if (drop.target == NodeKind::Root)
        return onto;
    if (onto && drop.target != NodeKind::Menu)
        return false;
    const bool marker = drop.dragged == NodeKind::StartMenu || drop.dragged == NodeKind::HelpBreak;
    return !marker || (!onto && drop.targetTopLevel);
}
