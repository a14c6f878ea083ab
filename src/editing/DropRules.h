#pragma once

#include "controls/DropPlace.h"
#include "rules/NodeKey.h"

// A drop to judge: what is dragged (a command row of the list counts as a
// command item) and where it would go.
struct DropCase
{
    NodeKind dragged = NodeKind::Other;
    NodeKind target = NodeKind::Other;
    DropAt at = DropAt::Onto;
    bool targetTopLevel = false; // the target stands directly under the root
    bool intoItself = false; // the target is the dragged item or lies inside it
};

// Anything but the root may go before or after an item or onto a menu or the
// root, which takes it at its end; a marker goes only among the top-level
// items, and nothing goes into its own subtree.
bool dropAllowed(const DropCase &drop);
