/*
 * Tests SlotRow against std::vector as a model: the same random edits go to both, sizes are
 * compared after each step and contents at the end. A second test covers the empty row, where
 * begin equals end.
 */
#include "controls/SlotRow.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {
std::vector<int> contents(const SlotRow &row)
{
    return std::vector<int>(row.begin(), row.end());
}
} // namespace

// Every edit the tree makes of a row of children, in a long mixed run, leaves
// the row as the same edits leave a vector: across each growth of its room,
// at its front, middle and end, and through copies and moves.
TEST(SlotRow, EditsLeaveTheSameSlotsAsAVector)
{
    // A fixed seed gives the same edits on every run, so a failing step number can be reproduced.
    std::mt19937 random(27);
    SlotRow row;
    std::vector<int> expected;
    for (int step = 0; step < 4000; ++step) {
        const size_t size = expected.size();
        // Runs from 0 to size inclusive, because inserting at the end is allowed; erasing below
        // draws its own index, which must stay under size.
        const size_t at = size == 0 ? 0 : random() % (size + 1);
        switch (random() % 7) {
        case 0:
        case 1:
            row.push_back(step);
            expected.push_back(step);
            break;
        case 2:
            row.insert(row.begin() + at, step);
            expected.insert(expected.begin() + std::ptrdiff_t(at), step);
            break;
        case 3: {
            // Between 0 and 8 equal values, so inserting an empty range is exercised too.
            const std::vector<int> many(random() % 9, -step);
            row.insert(row.begin() + at, many.begin(), many.end());
            expected.insert(expected.begin() + std::ptrdiff_t(at), many.begin(), many.end());
            break;
        }
        case 4:
            if (size > 0) {
                const size_t gone = random() % size;
                row.erase(row.begin() + gone);
                expected.erase(expected.begin() + std::ptrdiff_t(gone));
            }
            break;
        case 5: {
            SlotRow copy = row;
            // Emptying the original before moving the copy back shows that the copy holds its own
            // slots.
            row = SlotRow();
            ASSERT_TRUE(row.empty());
            row = std::move(copy);
            break;
        }
        case 6:
            // Clears about once in 350 steps, roughly 11 times in the run, which leaves the row
            // time to grow in between.
            if (random() % 50 == 0) {
                row.clear();
                expected.clear();
            }
            break;
        }
        ASSERT_EQ(row.size(), expected.size()) << "step " << step;
    }
    EXPECT_EQ(contents(row), expected);
    // Guards the calls below, since front() and back() are undefined on an empty vector.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(row.front(), expected.front());
    EXPECT_EQ(row.back(), expected.back());
    EXPECT_EQ(std::vector<int>(row.rbegin(), row.rend()),
              std::vector<int>(expected.rbegin(), expected.rend()));
}

TEST(SlotRow, AnEmptyRowHasNoSlotsAndCopiesAsEmpty)
{
    SlotRow empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.begin(), empty.end());
    const SlotRow copy = empty;
    EXPECT_TRUE(copy.empty());
    SlotRow cleared;
    cleared.push_back(1);
    cleared.clear();
    EXPECT_TRUE(cleared.empty());
    cleared.insert(cleared.begin(), empty.begin(), empty.end());
    EXPECT_TRUE(cleared.empty());
    cleared.push_back(2);
    EXPECT_EQ(contents(cleared), std::vector<int>{2});
}
