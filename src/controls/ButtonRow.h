#pragma once

#include <initializer_list>

class QWidget;

// Buttons placed at fixed places, standing in a row from right to left: each
// grows to the size its text needs and no further, keeping its right edge or
// moving left of the one after it with the gap they had. Back to texts that
// fit, they stand where they were first placed.
void fitButtonRow(std::initializer_list<QWidget *> rightToLeft);
