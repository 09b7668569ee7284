#pragma once
// Template records of the list pages, built once per run by the first page that needs them and shared by
// every later page of that kind. They belong to no document and are never stored.

#include <vector>

#include "platform/Object.h"

class qelRecord;

namespace globTemplates {
// The work-management page's three sheets.
inline std::vector<Ref<qelRecord>> workView;
// The workshop's story project card: its four records.
inline std::vector<Ref<qelRecord>> projView;
// The writing-process checklist's task.
inline std::vector<Ref<qelRecord>> WPView;
// The workshop's character, place, prop, vocabulary and hint cards: one record each.
inline std::vector<Ref<qelRecord>> charView;
inline std::vector<Ref<qelRecord>> placeView;
inline std::vector<Ref<qelRecord>> propView;
inline std::vector<Ref<qelRecord>> vocaView;
inline std::vector<Ref<qelRecord>> hintView;
}  // namespace globTemplates
