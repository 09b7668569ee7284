// The foundation's tuning helpers beside what they stand in for: a walk that reads ahead beside the plain
// loop over the same objects, the set of guide values beside std::unordered_set and the numbering of pages
// by first sighting beside std::unordered_map, each doing the same job.
#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "benchSupport.h"
#include "foundation/firstSeenNumbers.h"
#include "foundation/readAhead.h"
#include "foundation/valueSet.h"

namespace {
// An object of a page and the part it points to, each of a cache line or more, made in an order other
// than the list's: a list of pages read back from a file or sorted since, whose objects lie apart.
struct part {
  double value;
  char rest[56];
};
struct object {
  part* detail;
  double key;
  char rest[48];
};

struct scattered {
  std::vector<std::unique_ptr<object>> objects;
  std::vector<std::unique_ptr<part>> parts;
  std::vector<object*> list;
};

scattered makeScattered(size_t count) {
  scattered s;
  std::mt19937 random(7);
  for (size_t i = 0; i < count; ++i) {
    s.parts.push_back(std::make_unique<part>(part{double(i), {}}));
    s.objects.push_back(std::make_unique<object>(object{nullptr, double(i % 97), {}}));
  }
  std::vector<size_t> order(count);
  for (size_t i = 0; i < count; ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), random);
  for (size_t i = 0; i < count; ++i) s.objects[i]->detail = s.parts[order[i]].get();
  std::shuffle(order.begin(), order.end(), random);
  for (size_t i : order) s.list.push_back(s.objects[i].get());
  return s;
}

// What a page's walk does with each object: its two reads, then some work on them (a key folded, a date
// turned into a number), enough that the reads of the next objects are not started by the processor on
// its own.
double visit(const object* o) {
  double v = o->key + o->detail->value;
  for (int i = 0; i < 40; ++i) v = v * 1.0000001 + 0.5;
  return v;
}

void readAheadRows() {
  for (size_t count : bench::sizes<size_t>({10000, 400000})) {
    const std::string size = std::to_string(count) + " objects";
    scattered s = makeScattered(count);
    std::span<object* const> list(s.list);
    const double plain = bench::coldSeconds([&] {
      double sum = 0;
      for (const object* o : list) sum += visit(o);
      bench::keep(sum);
    });
    const double ahead = bench::coldSeconds([&] {
      double sum = 0;
      readAhead::forEach(
          list, [&](size_t i) { sum += visit(list[i]); },
          readAhead::step{8, [](const object* o) -> const void* { return o; }},
          readAhead::step{4, [](const object* o) -> const void* { return o->detail; }});
      bench::keep(sum);
    });
    bench::row("read ahead: walk objects and their parts", size, ahead, "the plain loop", plain);
    // In batches of 64, as the quiz asks whether texts hold anything.
    const double batchPlain = bench::coldSeconds([&] {
      double sum = 0;
      for (size_t at = 0; at < list.size(); at += 64)
        for (const object* o : list.subspan(at, std::min<size_t>(64, list.size() - at))) sum += visit(o);
      bench::keep(sum);
    });
    const double batchAhead = bench::coldSeconds([&] {
      double sum = 0;
      for (size_t at = 0; at < list.size(); at += 64) {
        std::span<object* const> batch = list.subspan(at, std::min<size_t>(64, list.size() - at));
        readAhead::inWaves(
            batch, [](const object* o) -> const void* { return o; },
            [](const object* o) -> const void* { return o->detail; });
        for (const object* o : batch) sum += visit(o);
      }
      bench::keep(sum);
    });
    bench::row("read ahead in waves: batches of 64 objects and parts", size, batchAhead, "the plain loop",
               batchPlain);
  }
}

// The guides of a diagram page: the edges and centres of boxes on a grid of 10 units, many of them shared,
// added and then asked after, as a drag gathers and snaps them.
std::vector<double> guideValues(size_t boxes) {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> at(0, 4000);
  std::uniform_int_distribution<int> side(4, 30);
  std::vector<double> values;
  for (size_t i = 0; i < boxes; ++i) {
    const double left = at(random) * 10.0, width = side(random) * 10.0;
    values.push_back(left);
    values.push_back(left + width / 2);
    values.push_back(left + width);
  }
  return values;
}

void valueSetRows() {
  for (size_t boxes : bench::sizes<size_t>({1000, 10000})) {
    const std::string size = std::to_string(boxes) + " boxes";
    const std::vector<double> values = guideValues(boxes);
    const double ours = bench::seconds([&] {
      valueSet set;
      size_t fresh = 0, found = 0;
      for (double v : values) fresh += set.add(v);
      for (double v : values) found += set.has(v + 5);
      bench::keep(fresh);
      bench::keep(found);
    });
    const double theirs = bench::seconds([&] {
      std::unordered_set<double> set;
      size_t fresh = 0, found = 0;
      for (double v : values) fresh += set.insert(v).second;
      for (double v : values) found += set.count(v + 5);
      bench::keep(fresh);
      bench::keep(found);
    });
    bench::row("guide values: add each, then ask", size, ours, "std::unordered_set", theirs);
  }
}

// The pages of the quiz's questions numbered, as the shuffle asks: 10,000 pages lying apart, five
// questions each, a page listed twice now and then.
void firstSeenRows() {
  for (size_t pages : bench::sizes<size_t>({1000, 10000})) {
    const std::string size = std::to_string(pages) + " pages";
    std::vector<std::unique_ptr<object>> made;
    for (size_t i = 0; i < pages; ++i) made.push_back(std::make_unique<object>());
    std::vector<const void*> list;
    std::mt19937 random(5);
    for (size_t i = 0; i < pages; ++i) list.push_back(made[i % 50 == 49 ? random() % pages : i].get());
    std::shuffle(list.begin(), list.end(), random);
    const double ours = bench::seconds([&] {
      firstSeenNumbers numbers(list.size());
      std::vector<uint32_t> out(list.size());
      for (size_t i = 0; i < list.size(); ++i) out[i] = numbers.numberOf(list[i]);
      bench::keep(out);
    });
    const double theirs = bench::seconds([&] {
      std::unordered_map<const void*, uint32_t> numbers;
      numbers.reserve(list.size());
      std::vector<uint32_t> out(list.size());
      for (size_t i = 0; i < list.size(); ++i)
        out[i] = numbers.try_emplace(list[i], uint32_t(numbers.size())).first->second;
      bench::keep(out);
    });
    bench::row("number pages by first sighting", size, ours, "std::unordered_map", theirs);
  }
}

void helpersBenchRun() {
  readAheadRows();
  valueSetRows();
  firstSeenRows();
}
}  // namespace

bench::Group helpersBenchGroup("helpers", helpersBenchRun);
