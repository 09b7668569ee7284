#pragma once
// Large blocks of memory that are filled once from start to end (a file read whole, the store's columns
// sized for the records of a file). Each fresh 4 KB page costs a fault when it is first written, and for
// tens of megabytes those faults cost more than the work; the system is asked to back such a block with
// large pages instead. A hint: nothing changes where the system cannot.

#include <cstddef>
#include <vector>

// How much of a block will be written: all of it (a file read whole, columns sized for a file), or some
// (a buffer grown by doubling).
enum class BlockFill { whole, some };

// The part of [begin, begin + bytes) that whole large pages cover; nothing for blocks under two of them.
// Where the system has no large pages, a block that will be written whole has its pages made in one call
// instead of one fault each.
void preferLargePages(void* begin, size_t bytes, BlockFill fill);

// The spare capacity of a vector that is about to be filled whole.
template <typename T>
void preferLargePagesForSpare(std::vector<T>& v) {
  preferLargePages(v.data() + v.size(), (v.capacity() - v.size()) * sizeof(T), BlockFill::whole);
}
