/*
 * Checks the rule that allows or refuses a drop on its own, without a window or a tree. Each row
 * of ruleCases describes a drop by the kinds of the two nodes, the place and two flags, and the
 * single test compares dropAllowed with the expected answer.
 */
#include "editing/DropRules.h"

#include <gtest/gtest.h>

namespace {
// In the rows below, the first flag of drop tells that the target stands at the top level, the
// second that it is the dragged node or lies inside it.
struct RuleCase
{
    const char *name;
    DropCase drop;
    bool allowed;
};

constexpr auto Before = DropAt::Before, After = DropAt::After, Onto = DropAt::Onto;

// For a marker the first flag decides: before a menu it is allowed at the top level and refused
// deeper down. Some drops refused here, such as a marker onto a top-level menu, are accepted by
// the window, which puts the item in a nearby place instead.
const RuleCase ruleCases[] = {
    {"CommandBeforeACommand", {NodeKind::Command, NodeKind::Command, Before, false, false}, true},
    {"CommandAfterASeparator", {NodeKind::Command, NodeKind::Separator, After, false, false}, true},
    {"CommandOntoAMenu", {NodeKind::Command, NodeKind::Menu, Onto, false, false}, true},
    {"CommandOntoTheRoot", {NodeKind::Command, NodeKind::Root, Onto, false, false}, true},
    {"CommandOntoACommand", {NodeKind::Command, NodeKind::Command, Onto, false, false}, false},
    {"CommandOntoAMarker", {NodeKind::Command, NodeKind::StartMenu, Onto, true, false}, false},
    {"CommandOntoAKeptLine", {NodeKind::Command, NodeKind::KeptLine, Onto, false, false}, false},
    {"KeptLineAfterAKeptLine", {NodeKind::KeptLine, NodeKind::KeptLine, After, false, false}, true},
    {"MenuBeforeTheRoot", {NodeKind::Menu, NodeKind::Root, Before, false, false}, false},
    {"MenuAfterTheRoot", {NodeKind::Menu, NodeKind::Root, After, false, false}, false},
    {"MenuBeforeATopLevelMenu", {NodeKind::Menu, NodeKind::Menu, Before, true, false}, true},
    {"MenuOntoAnotherMenu", {NodeKind::Menu, NodeKind::Menu, Onto, false, false}, true},
    {"MenuOntoItself", {NodeKind::Menu, NodeKind::Menu, Onto, true, true}, false},
    {"MenuAfterItself", {NodeKind::Menu, NodeKind::Menu, After, true, true}, false},
    {"MenuIntoItsOwnSubmenu", {NodeKind::Menu, NodeKind::Menu, Onto, false, true}, false},
    {"MenuBeforeAnItemOfItsOwn", {NodeKind::Menu, NodeKind::Command, Before, false, true}, false},
    {"TheRootAnywhere", {NodeKind::Root, NodeKind::Menu, Before, true, false}, false},
    {"TheRootOntoAMenu", {NodeKind::Root, NodeKind::Menu, Onto, true, false}, false},
    {"MarkerBeforeATopLevelMenu", {NodeKind::StartMenu, NodeKind::Menu, Before, true, false}, true},
    {"MarkerAfterATopLevelMarker",
     {NodeKind::HelpBreak, NodeKind::StartMenu, After, true, false},
     true},
    {"MarkerOntoTheRoot", {NodeKind::HelpBreak, NodeKind::Root, Onto, false, false}, true},
    {"MarkerOntoATopLevelMenu", {NodeKind::StartMenu, NodeKind::Menu, Onto, true, false}, false},
    {"MarkerAfterAnItemInAMenu",
     {NodeKind::HelpBreak, NodeKind::Command, After, false, false},
     false},
    {"MarkerBeforeAMenuInAMenu",
     {NodeKind::StartMenu, NodeKind::Menu, Before, false, false},
     false},
};

// Shows the case's name in a failure instead of its bytes.
void PrintTo(const RuleCase &c, std::ostream *os)
{
    *os << c.name;
}

class DropRule : public ::testing::TestWithParam<RuleCase>
{
};
} // namespace

TEST_P(DropRule, AllowsOnlyPlacesThatKeepTheTreeWhole)
{
    EXPECT_EQ(dropAllowed(GetParam().drop), GetParam().allowed);
}

// Each name ends up in a test name, so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, DropRule, ::testing::ValuesIn(ruleCases),
                         [](const auto &info) { return std::string(info.param.name); });
