#pragma once

// Where a drop on the tree puts what is dragged: before or after a node, or
// onto it (into it, at its end).
enum class DropAt { Before, After, Onto };
