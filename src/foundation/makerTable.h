#pragma once
// A table of makers (or handlers) by code, filled at start-up by the layers whose objects a lower layer must
// create or call: the lower layer names what it wants by its code and never includes the maker's folder.
// Codes match without regard to case, as every code of the program does.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Object.h"
#include "platform/Strings.h"

// Every table there is, so that a test harness can take their rows and put them back after a test: what a
// test registers goes with it.
class makerTables {
 public:
  // Puts every table's rows back as they are now when the answer is called; a table made since is emptied.
  static std::function<void()> keepAll() {
    std::vector<std::pair<makerTables*, std::function<void()>>> kept;
    for (makerTables* t : all()) kept.emplace_back(t, t->keepRows());
    return [kept] {
      for (makerTables* t : all()) {
        auto row = std::find_if(kept.begin(), kept.end(), [t](const auto& k) { return k.first == t; });
        if (row != kept.end())
          row->second();
        else
          t->clearRows();
      }
    };
  }

 protected:
  makerTables() { all().push_back(this); }
  makerTables(const makerTables&) : makerTables() {}
  makerTables& operator=(const makerTables&) { return *this; }
  ~makerTables() { std::erase(all(), this); }
  virtual std::function<void()> keepRows() = 0;
  virtual void clearRows() = 0;

 private:
  // Never destroyed: the tables of the library and of the program go at exit in no fixed order.
  static std::vector<makerTables*>& all() {
    static auto* tables = new std::vector<makerTables*>;
    return *tables;
  }
};

template <class Maker>
class makerTable : public makerTables {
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

 protected:
  std::function<void()> keepRows() override {
    return [this, rows = rows_] { rows_ = rows; };
  }
  void clearRows() override { rows_.clear(); }

 private:
  // A few rows each (page kinds, workshop pages, button codes, console commands): a scan is the quickest.
  std::vector<std::pair<String, Maker>> rows_;
};
