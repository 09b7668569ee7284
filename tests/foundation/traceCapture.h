#pragma once
// Collects the developer trace lines written during a test.

#include <vector>

#include "foundation/trace.h"
#include "platform/ListBox.h"

struct TraceCapture {
  Ref<ListBox> list = make<ListBox>();
  TraceCapture() {
    trace::putplace = list;
    trace::PUTTRACEOFF = false;
  }
  ~TraceCapture() { trace::putplace = nullptr; }
  std::vector<String> lines() const {
    std::vector<String> out;
    for (Integer i = 0; i < list->RowCount(); ++i) out.push_back(list->List(i));
    return out;
  }
  bool has(const String& line) const {
    for (const String& l : lines())
      if (l == line) return true;
    return false;
  }
};
