#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <utility>

// The slots of a node's children, in order: one pointer wide, as most nodes
// of a menu have no children, with the count and room in the block it points
// to. Only what the tree needs of a vector of ints.
class SlotRow
{
public:
    using iterator = int *;
    using const_iterator = const int *;

    SlotRow() = default;
    SlotRow(const SlotRow &other) { assign(other.begin(), other.end()); }
    SlotRow(SlotRow &&other) noexcept
        : m_block(std::exchange(other.m_block, nullptr))
    {
    }
    SlotRow &operator=(const SlotRow &other)
    {
        if (this != &other) {
            clear();
            assign(other.begin(), other.end());
        }
        return *this;
    }
    SlotRow &operator=(SlotRow &&other) noexcept
    {
        if (this != &other) {
            std::free(m_block);
            m_block = std::exchange(other.m_block, nullptr);
        }
        return *this;
    }
    ~SlotRow() { std::free(m_block); }

    size_t size() const { return m_block ? size_t(m_block->size) : 0; }
    bool empty() const { return size() == 0; }
    int *begin() { return m_block ? items() : nullptr; }
    int *end() { return begin() + size(); }
    const int *begin() const { return m_block ? items() : nullptr; }
    const int *end() const { return begin() + size(); }
    std::reverse_iterator<const int *> rbegin() const { return std::reverse_iterator(end()); }
    std::reverse_iterator<const int *> rend() const { return std::reverse_iterator(begin()); }
    int &operator[](size_t i) { return items()[i]; }
    int operator[](size_t i) const { return items()[i]; }
    int front() const { return items()[0]; }
    int back() const { return items()[m_block->size - 1]; }

    void clear()
    {
        if (m_block)
            m_block->size = 0;
    }
    void reserve(size_t room)
    {
        if (room > capacity())
            grow(room);
    }
    void push_back(int slot)
    {
        if (size() == capacity())
            grow(size() + 1);
        items()[m_block->size++] = slot;
    }
    int *insert(const int *at, int slot)
    {
        int *gap = insertGap(size_t(at - begin()), 1);
        *gap = slot;
        return gap;
    }
    template<typename It> int *insert(const int *at, It first, It last)
    {
        int *gap = insertGap(size_t(at - begin()), size_t(std::distance(first, last)));
        std::copy(first, last, gap);
        return gap;
    }
    int *erase(const int *at)
    {
        const size_t i = size_t(at - begin());
        std::memmove(items() + i, items() + i + 1, (size() - i - 1) * sizeof(int));
        --m_block->size;
        return items() + i;
    }

private:
    // The slots follow the block's counts in the same allocation.
    struct Block
    {
        int size;
        int room;
    };

    int *items() const { return reinterpret_cast<int *>(m_block + 1); }
    size_t capacity() const { return m_block ? size_t(m_block->room) : 0; }
    void assign(const int *first, const int *last)
    {
        insertGap(0, size_t(last - first));
        std::copy(first, last, begin());
    }
    // Room for at least this many, from 4 and doubling, so that a menu
    // filled item by item moves its slots seldom.
    void grow(size_t room)
    {
        const size_t wanted = std::max({room, 2 * capacity(), size_t(4)});
        const size_t used = size();
        auto *block
            = static_cast<Block *>(std::realloc(m_block, sizeof(Block) + wanted * sizeof(int)));
        if (!block)
            throw std::bad_alloc();
        block->size = int(used);
        block->room = int(wanted);
        m_block = block;
    }
    // Opens a gap of n slots at i and gives its start.
    int *insertGap(size_t i, size_t n)
    {
        if (n == 0)
            return begin() + i;
        const size_t used = size();
        if (used + n > capacity())
            grow(used + n);
        if (i < used)
            std::memmove(items() + i + n, items() + i, (used - i) * sizeof(int));
        m_block->size = int(used + n);
        return items() + i;
    }

    Block *m_block = nullptr;
};
