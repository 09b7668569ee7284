#pragma once
// A table of makers (or handlers) by code, filled at start-up by the layers whose objects a lower layer must
// create or call: the lower layer names what it wants by its code and never includes the maker's folder.
// Codes match without regard to case, as every code of the program does.

#include <utility>
#include <vector>

#include "platform/Object.h"
#include "platform/Strings.h"

template <class Maker>
class makerTable {
 public:
  // A second maker for the same code takes the place of the first.
  void add(const String& code, Maker maker) {
    for (auto& row : rows_)
      if (sameText(row.first, code)) {
        row.second = std::move(maker);
        return;
      }
    rows_.emplace_back(code, std::move(maker));
  }
  // Nil when no maker has that code, or an empty one.
  const Maker* find(std::string_view code) const {
    for (const auto& row : rows_)
      if (sameText(row.first, code)) return row.second ? &row.second : nullptr;
    return nullptr;
  }

 private:
  // A few rows each (page kinds, workshop pages, button codes, console commands): a scan is the quickest.
  std::vector<std::pair<String, Maker>> rows_;
};
