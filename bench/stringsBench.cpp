// The string functions and the dictionary beside plain byte loops, QString and std::unordered_map.
#include <QString>

#include <cctype>
#include <string>
#include <unordered_map>
#include <vector>

#include "benchSupport.h"
#include "platform/Dictionary.h"
#include "platform/Strings.h"

namespace {
// French-looking text: words of plain letters with an accented letter now and then, as the program's
// documents hold.
std::string frenchText(size_t bytes) {
  // The 16 entries match the modulo used to pick from them.
  static const char* words[] = {"le", "élève", "écrit",     "une",     "phrase", "dans", "son",  "cahier",
                                "et", "la",    "maîtresse", "corrige", "ça",     "vite", "avec", "soin"};
  std::string s;
  size_t k = 0;
  while (s.size() < bytes) {
    // Starts with words 0, 7, 14, 6: "le cahier avec son". The k / 3 term stretches the cycle from
    // 16 words to 24, in which "maîtresse" comes twice, at k = 8 and k = 21; everyHit counts on
    // finding it.
    s += words[(k * 7 + k / 3) % 16];
    s += ' ';
    ++k;
  }
  // May cut a two-byte letter in half, so the next two steps take the tail off: first any
  // continuation bytes, then the lead byte they belonged to. A complete accented letter at the
  // very end goes as well, so the text can be up to two bytes shorter than asked.
  s.resize(bytes);
  while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
  if (!s.empty() && static_cast<unsigned char>(s.back()) >= 0xC0) s.pop_back();
  return s;
}

// Decimal units with the remainder dropped: 250000 gives "250 KB" and 1000000 gives "1 MB".
std::string kb(size_t bytes) {
  return bytes >= 1000000 ? std::to_string(bytes / 1000000) + " MB" : std::to_string(bytes / 1000) + " KB";
}

void cursorWalk() {
  // Each size doubles the last, so a linear walk should double its time from row to row.
  for (size_t size : bench::sizes<size_t>({100000, 200000, 400000})) {
    const std::string s = frenchText(size);
    double ours = bench::seconds([&] {
      uint64_t sum = 0;
      for (CharCursor c(s); !c.atEnd();) sum += c.next();
      bench::keep(sum);
    });
    double peer = bench::seconds([&] {
      uint64_t sum = 0;
      // Adds raw bytes without any notion of characters, which makes it a floor for the cursor
      // rather than an equal task.
      for (unsigned char b : s) sum += b;
      bench::keep(sum);
    });
    bench::row("walk a text char by char (cursor)", kb(size), ours, "byte loop", peer);
  }
}

void midAndLeft() {
  for (size_t size : bench::sizes<size_t>({25000, 50000, 100000})) {
    const std::string s = frenchText(size);
    const Integer n = Len(s);
    double ours = bench::seconds(
        [&] {
          size_t total = 0;
          // Positions count from 1 here, while the peer's substr counts bytes from 0. As each call
          // costs in proportion to i, doubling the text makes the whole loop about four times
          // longer.
          for (Integer i = 1; i <= n; ++i) total += Mid(s, i, 1).size();
          bench::keep(total);
        },
        1);
    double peer = bench::seconds([&] {
      size_t total = 0;
      for (size_t i = 0; i < s.size(); ++i) total += s.substr(i, 1).size();
      bench::keep(total);
    });
    bench::row("Mid(s, i, 1) for every i (O(i) each)", kb(size), ours, "std::string substr(i, 1)", peer);
  }
  // Smaller sizes than above, because the results themselves grow with i: all the prefixes of
  // 16,000 bytes add up to about 128 MB of copying.
  for (size_t size : bench::sizes<size_t>({4000, 8000, 16000})) {
    const std::string s = frenchText(size);
    const Integer n = Len(s);
    double ours = bench::seconds([&] {
      size_t total = 0;
      for (Integer i = 1; i <= n; ++i) total += Left(s, i).size();
      bench::keep(total);
    });
    double peer = bench::seconds([&] {
      size_t total = 0;
      for (size_t i = 1; i <= s.size(); ++i) total += s.substr(0, i).size();
      bench::keep(total);
    });
    bench::row("Left(s, i) for every i", kb(size), ours, "std::string substr(0, i)", peer);
  }
}

void searchNearTheMatch() {
  // Not among the words of frenchText, so the first match is the one planted below.
  const std::string word = "Introuvable";
  const int calls = 200;
  for (size_t size : bench::sizes<size_t>({250000, 1000000})) {
    for (bool nearEnd : {false, true}) {
      std::string s = frenchText(size);
      const size_t at = nearEnd ? s.size() - 200 : 1000;
      // Replaces as many bytes as it inserts, so the text keeps its length and both placements
      // scan equally long texts.
      s.replace(at, word.size(), word);
      const QString q = QString::fromStdString(s), qw = QString::fromStdString(word);
      const Integer pos = InStr(s, word);
      // Both sides begin 50 positions before their own match. InStr counts from 1 and indexOf from
      // 0 in UTF-16 units, so each start is derived from its own search and never shared.
      const Integer start = pos - 50;
      const qsizetype qpos = q.indexOf(qw, 0, Qt::CaseInsensitive);
      const qsizetype qstart = qpos - 50;
      double peer = bench::seconds([&] {
        qsizetype found = 0;
        for (int k = 0; k < calls; ++k) found += q.indexOf(qw, qstart, Qt::CaseInsensitive);
        bench::keep(found);
      });
      const std::string where = nearEnd ? " near the end" : " near the start";
      double ours = bench::seconds([&] {
        Integer found = 0;
        for (int k = 0; k < calls; ++k) found += InStr(start, s, word);
        bench::keep(found);
      });
      bench::row("InStr(start, s, t), match" + where, kb(size), ours, "QString::indexOf from start", peer);
      CharCursor from(s);
      // The cursor counts from 0, hence one less than InStr's start. Seeking outside the timed
      // part leaves the way to the start out of this row, whereas InStr is given a bare number on
      // each call.
      from.seek(start - 1);
      double cursor = bench::seconds([&] {
        Integer found = 0;
        // Dereferenced without a test because the planted word lies ahead of the cursor; with no
        // match the result would be empty, as the loop in everyHit expects.
        for (int k = 0; k < calls; ++k) found += findText(from, word)->position();
        bench::keep(found);
      });
      bench::row("findText(cursor at start, t), match" + where, kb(size), cursor,
                 "QString::indexOf from start", peer);
    }
  }
}

void everyHit() {
  for (size_t size : bench::sizes<size_t>({100000, 200000, 400000})) {
    const std::string s = frenchText(size);
    // The capital M differs from the text's "maîtresse", so hits are found only if case is ignored
    // on both sides.
    const std::string word = "Maîtresse";
    const QString q = QString::fromStdString(s), qw = QString::fromStdString(word);
    double peer = bench::seconds([&] {
      int hits = 0;
      for (qsizetype p = q.indexOf(qw, 0, Qt::CaseInsensitive); p >= 0;
           p = q.indexOf(qw, p + 1, Qt::CaseInsensitive))
        ++hits;
      bench::keep(hits);
    });
    double ours = bench::seconds([&] {
      int hits = 0;
      // InStr's 0 for no match ends the loop. Each new call gets just a number to resume from,
      // while the findText loop below carries its place in the text along.
      for (Integer p = InStr(s, word); p > 0; p = InStr(p + 1, s, word)) ++hits;
      bench::keep(hits);
    });
    bench::row("every hit via InStr(p + 1, s, t)", kb(size), ours, "QString::indexOf loop", peer);
    double cursor = bench::seconds([&] {
      int hits = 0;
      for (auto hit = findText(CharCursor(s), word); hit; hit = findText(*hit, word)) {
        ++hits;
        // Steps off the start of the match; otherwise the next search would find the same one
        // again and the loop would not end.
        hit->next();
      }
      bench::keep(hits);
    });
    bench::row("every hit via findText from the last", kb(size), cursor, "QString::indexOf loop", peer);
  }
}

void fields() {
  for (int count : bench::sizes({2001, 4001, 8001})) {
    std::string s;
    // The separator goes before each field but the first, so there is one fewer than there are
    // fields, and field i, counted from 1, reads "field" followed by i - 1.
    for (int i = 0; i < count; ++i) s += (i ? ";" : "") + std::string("field") + std::to_string(i);
    double ours = bench::seconds([&] {
      size_t total = 0;
      for (Integer i = 1; i <= count; ++i) total += NthField(s, ";", i).size();
      bench::keep(total);
    });
    double peer = bench::seconds([&] {
      size_t total = 0;
      for (int i = 1; i <= count; ++i) {
        size_t b = 0;
        // Starts over from the beginning for each field, as a call by number must. For i = 3, b
        // goes 0, 7, 14 and the field is "field2". Over 2,001 fields this makes about two million
        // searches.
        for (int k = 1; k < i; ++k) b = s.find(';', b) + 1;
        size_t e = s.find(';', b);
        // The last field has no separator after it, so npos is passed on and substr runs to the
        // end of the text.
        total += s.substr(b, e == std::string::npos ? std::string::npos : e - b).size();
      }
      bench::keep(total);
    });
    bench::row("NthField(s, \";\", i) for each field", std::to_string(count), ours,
               "std::string find to field i", peer);
    double countOurs = bench::seconds([&] { bench::keep(CountFields(s, ";")); });
    double countPeer = bench::seconds([&] { bench::keep(std::count(s.begin(), s.end(), ';') + 1); });
    bench::row("CountFields(s, \";\")", std::to_string(count), countOurs, "std::count", countPeer);
  }
}

void comparisons() {
  const int calls = 20000;
  for (size_t size : bench::sizes<size_t>({1000, 4000})) {
    std::string a, b;
    for (size_t i = 0; i < size; ++i) {
      char c = char('a' + i % 26);
      a += c;
      // Puts every third letter in capitals, giving "AbcDefGhi" against "abcdefghi". The texts are
      // equal but for case, so no comparison can stop early at a difference.
      b += i % 3 ? c : char(std::toupper(c));
    }
    double ours = bench::seconds([&] {
      int same = 0;
      for (int k = 0; k < calls; ++k) same += sameText(a, b);
      bench::keep(same);
    });
    double peer = bench::seconds([&] {
      int same = 0;
      for (int k = 0; k < calls; ++k)
        same += a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                  // tolower is undefined for negative values other than EOF, which a plain char
                  // may hold, hence the casts. The size check before std::equal keeps it from
                  // reading past the end of b.
                  return std::tolower(static_cast<unsigned char>(x)) ==
                         std::tolower(static_cast<unsigned char>(y));
                });
      bench::keep(same);
    });
    bench::row("sameText of two ASCII texts", kb(size), ours, "tolower byte loop", peer);
    const QString qa = QString::fromStdString(a), qb = QString::fromStdString(b);
    double qt = bench::seconds([&] {
      int same = 0;
      for (int k = 0; k < calls; ++k) same += qa.compare(qb, Qt::CaseInsensitive) == 0;
      bench::keep(same);
    });
    bench::row("sameText of two ASCII texts", kb(size), ours, "QString::compare case-blind", qt);
    double cmp = bench::seconds([&] {
      int order = 0;
      for (int k = 0; k < calls; ++k) order += compareText(a, b);
      bench::keep(order);
    });
    // Set beside the peer time already measured for sameText, whose loop tests for equality and
    // not for order.
    bench::row("compareText of two ASCII texts", kb(size), cmp, "tolower byte loop", peer);
  }
}

void dictionary() {
  for (int n : bench::sizes({10000, 20000, 40000})) {
    std::vector<std::string> keys;
    // Keys are made before the timing starts, so neither side is charged for building them.
    for (int i = 0; i < n; ++i) keys.push_back("Key number " + std::to_string(i));
    double ours = bench::seconds([&] {
      Dictionary d;
      for (int i = 0; i < n; ++i) d.setValue(keys[size_t(i)], Integer(i));
      // i * 7 stays below n for these counts, so the keys are distinct: with 10,000 keys it
      // removes 0, 7, up to 6993 and leaves 9,000.
      for (int i = 0; i < n / 10; ++i) d.Remove(keys[size_t(i * 7 % n)]);
      bench::keep(d.Count());
    });
    double peer = bench::seconds([&] {
      // Holds Variant values like the Dictionary, so the difference lies in the containers and not
      // in what they store.
      std::unordered_map<std::string, Variant> m;
      for (int i = 0; i < n; ++i) m.emplace(keys[size_t(i)], Integer(i));
      for (int i = 0; i < n / 10; ++i) m.erase(keys[size_t(i * 7 % n)]);
      bench::keep(m.size());
    });
    bench::row("Dictionary: n keys, then n/10 Remove", std::to_string(n), ours, "std::unordered_map", peer);
    double all = bench::seconds([&] {
      Dictionary d;
      for (int i = 0; i < n; ++i) d.setValue(keys[size_t(i)], Integer(i));
      // Starts in the middle and strides by 7, so removal does not follow insertion order. As 7
      // shares no factor with n, each key comes up exactly once and the count ends at 0; an n
      // divisible by 7 would repeat some keys and leave others in.
      for (int i = 0; i < n; ++i) d.Remove(keys[size_t((i * 7 + n / 2) % n)]);
      bench::keep(d.Count());
    });
    double allPeer = bench::seconds([&] {
      std::unordered_map<std::string, Variant> m;
      for (int i = 0; i < n; ++i) m.emplace(keys[size_t(i)], Integer(i));
      for (int i = 0; i < n; ++i) m.erase(keys[size_t((i * 7 + n / 2) % n)]);
      bench::keep(m.size());
    });
    bench::row("Dictionary: n keys, then Remove all", std::to_string(n), all, "std::unordered_map", allPeer);
  }
}

// These objects are built before main runs, each tying a group's name to the function that does
// its timings.
bench::Group walking("strings: walking", cursorWalk);
bench::Group positions("strings: Mid and Left", midAndLeft);
bench::Group searching("strings: InStr near the match", searchNearTheMatch);
bench::Group hits("strings: every hit", everyHit);
bench::Group fieldGroup("strings: fields", fields);
bench::Group comparing("strings: comparisons", comparisons);
bench::Group dict("dictionary", dictionary);
}  // namespace
