#pragma once
// Walks over objects that lie apart in memory, where each read waits on the one before it (the object,
// then what it points to): the memory is asked for what later reads need while the reads at hand go on,
// so that the waits overlap. Asking never reads the memory, so any address will do, nil included, and
// what is visited, and in which order, is exactly what a plain loop visits.
//
// A touch is given an item and tells the addresses its later read needs: one pointer, or an array of
// them (nil where there is nothing to ask for). A touch reads only what an earlier ask brought in.

#include <array>
#include <cstddef>
#include <span>

namespace readAhead {

// Asks for the memory at p; never reads it, so that no address faults. The empty statement after it tells
// the compiler the ask has an effect: otherwise a loop (or a function) that does nothing but ask is dropped
// as doing nothing.
inline void ask(const void* p) {
  __builtin_prefetch(p);
  asm volatile("" : : "r"(p));
}
template <std::size_t N>
void ask(const std::array<const void*, N>& addresses) {
  for (const void* p : addresses) ask(p);
}

// A touch given the item `distance` places ahead of the one visited.
template <class Touch>
struct step {
  std::size_t distance;
  Touch touch;
};
template <class Touch>
step(std::size_t, Touch) -> step<Touch>;

// Visits each place of items in order (visit is given the place), each step having first asked for what
// its touch tells of the item its distance ahead, when there is one.
template <class T, class Visit, class... Touch>
void forEach(std::span<T> items, Visit&& visit, const step<Touch>&... steps) {
  const std::size_t count = items.size();
  for (std::size_t i = 0; i < count; ++i) {
    (
        [&] {
          if (steps.distance < count - i) ask(steps.touch(items[i + steps.distance]));
        }(),
        ...);
    visit(i);
  }
}

// Asks, wave after wave, for what each touch tells of every item, visiting nothing: the asks of a wave
// overlap, and each wave reads only what the one before it brought in. For a batch read afterwards as a
// whole, small enough for its memory to stay near (a few dozen objects).
template <class T, class... Touch>
void inWaves(std::span<T> items, const Touch&... touches) {
  (
      [&] {
        for (T& item : items) ask(touches(item));
      }(),
      ...);
}

}  // namespace readAhead
