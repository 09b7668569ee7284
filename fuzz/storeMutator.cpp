// Mutates store files by value: the file's records are found as the reader finds them, and one value is
// changed in place, so that most mutants still read and reach the layout and drawing behind the reader.
// Numbers go to and near their type's bounds, 0, negative, NaN, the infinities and 1e300; plain texts
// become empty or very long; record and identifier numbers go near both ends of Int32. Now and then the
// bytes are left to libFuzzer's own mutations.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

struct Record {
  size_t head;     // offset of the record number
  size_t payload;  // offset of what follows the five head numbers
  size_t length;   // payload length (0 for an inline value)
  int32_t code;
};

uint32_t bigEndianAt(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
void putBigEndian(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v >> 24);
  p[1] = uint8_t(v >> 16);
  p[2] = uint8_t(v >> 8);
  p[3] = uint8_t(v);
}

// The records of a store file as the reader walks them; empty when the header does not read.
std::vector<Record> recordsOf(const uint8_t* data, size_t size, size_t& namesAt) {
  std::vector<Record> out;
  if (size < 1 || size < 1 + size_t(data[0]) + 4) return out;
  size_t at = 1 + size_t(data[0]);
  const int32_t names = int32_t(bigEndianAt(data + at));
  at += 4;
  namesAt = at;
  for (int32_t i = 0; i < names; ++i) {
    if (at >= size || at + 1 + data[at] + 4 > size) return out;
    at += 1 + size_t(data[at]) + 4;
  }
  while (size - at >= 20) {
    Record r{at, at + 20, 0, int32_t(bigEndianAt(data + at + 12))};
    const int32_t v = int32_t(bigEndianAt(data + at + 16));
    if (r.code != -1 && r.code != -2) {
      if (v < 0 || size_t(v) > size - at - 20) break;
      r.length = size_t(v);
    }
    out.push_back(r);
    at = r.payload + r.length;
  }
  return out;
}

const int32_t interestingInts[] = {
    0,       1,        -1,         2,          -999,       255,       32767,         -32768,       65535,
    1000000, -1000000, 0x7FFFFFFF, 0x7FFFFFFE, 0x7FFFFF00, INT32_MIN, INT32_MIN + 1, INT32_MIN + 2};
const double interestingReals[] = {0.0,
                                   -0.0,
                                   -1.0,
                                   1e300,
                                   -1e300,
                                   1e200,
                                   1e12,
                                   -1e12,
                                   2147483648.0,
                                   -2147483649.0,
                                   std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::max(),
                                   std::numeric_limits<double>::min(),
                                   std::numeric_limits<double>::denorm_min(),
                                   0.5,
                                   32768.0};

template <class T, size_t N>
T pick(const T (&values)[N], std::minstd_rand& rng) {
  return values[rng() % N];
}

void putReal(uint8_t* p, double v) {
  uint64_t bits = 0;
  std::memcpy(&bits, &v, 8);
  putBigEndian(p, uint32_t(bits >> 32));
  putBigEndian(p + 4, uint32_t(bits));
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  std::minstd_rand rng(seed);
  size_t namesAt = 0;
  const std::vector<Record> records = recordsOf(data, size, namesAt);
  if (records.empty() || rng() % 8 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  const Record& r = records[rng() % records.size()];
  switch (rng() % 6) {
    case 0:  // a record, object or property number, or an inline value (identifier, record reference)
    {
      static const size_t fields[] = {0, 4, 8, 16};
      const size_t field = r.length == 0 ? fields[rng() % 4] : fields[rng() % 3];
      putBigEndian(data + r.head + field, uint32_t(pick(interestingInts, rng)));
      return size;
    }
    case 1:  // an identifier number of the name table
    {
      if (namesAt + 4 > size) return size;
      const int32_t names = int32_t(bigEndianAt(data + namesAt - 4));
      if (names <= 0) return size;
      size_t at = namesAt;
      for (int32_t i = 0, chosen = int32_t(rng() % uint32_t(names)); i < chosen; ++i) at += 1 + data[at] + 4;
      putBigEndian(data + at + 1 + data[at], uint32_t(pick(interestingInts, rng)));
      return size;
    }
    case 2:  // a real inside a payload
    case 3: {
      if (r.length < 8) return LLVMFuzzerMutate(data, size, maxSize);
      putReal(data + r.payload + rng() % (r.length - 7), pick(interestingReals, rng));
      return size;
    }
    case 4: {  // an integer inside a payload
      if (r.length < 4) return LLVMFuzzerMutate(data, size, maxSize);
      putBigEndian(data + r.payload + rng() % (r.length - 3), uint32_t(pick(interestingInts, rng)));
      return size;
    }
    default: {  // a plain text made empty or very long
      if (r.code != 0) return LLVMFuzzerMutate(data, size, maxSize);
      const size_t grown = rng() % 2 ? 0 : std::min<size_t>(maxSize - (size - r.length), 1 << 16);
      const size_t tail = size - (r.payload + r.length);
      if (r.payload + grown + tail > maxSize) return size;
      std::memmove(data + r.payload + grown, data + r.payload + r.length, tail);
      std::memset(data + r.payload, 'W', grown);
      putBigEndian(data + r.head + 16, uint32_t(grown));
      return r.payload + grown + tail;
    }
  }
}
