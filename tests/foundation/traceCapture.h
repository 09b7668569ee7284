#pragma once
// Collects the developer trace lines written during a test, and puts the trace's place and switch back.

#include <vector>

#include "foundation/trace.h"
#include "platform/ListBox.h"
#include "support/testSupport.h"

struct TraceCapture {
  TraceCapture() : list(make<ListBox>()), keep(trace::putplace, list), on(trace::PUTTRACEOFF, false) {}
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
  Ref<ListBox> list;
  testSupport::Restore<Ref<ListBox>> keep;
  testSupport::Restore<bool> on;
};
