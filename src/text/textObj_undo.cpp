// The typing accumulators and style snapshots that the undo of text editing is built on.
#include <algorithm>

#include "foundation/trace.h"
#include "text/textObj.h"

void textObj::undoKeyAdd(Integer start, Integer length, const Ref<textObj>& src) {
  editScope edit(*this);
  Ref<textObj> slice = src->internCopy(start, length);
  internPaste(this->length() + 1, 0, slice, false);
}

void textObj::undoKeyAdd(Integer position, const Ref<textObj>& src) {
  undoKeyAdd(position, 1, src);
}

void textObj::undoKeyDel(Integer position, const Ref<textObj>& src) {
  editScope edit(*this);
  Ref<textObj> slice = src->internCopy(position, 1);
  internPaste(1, 0, slice, false);
}

Ref<textObj> textObj::undoParagsCopy(Integer start, Integer length) {
  Ref<textObj> snapshot = make<textObj>();
  snapshot->batardStyleObject = true;
  Integer f = std::max<Integer>(1, start);
  int64_t r = length;
  for (const Ref<paragObj>& p : chops) {
    Integer L = p ? p->length() : 0;
    if (L < f || !p) {
      snapshot->chops.push_back(nullptr);
    } else {
      snapshot->chops.push_back(p->duplicate());
      r -= int64_t(L) - f + 1;
    }
    f = std::max<Integer>(1, f - L);
    if (r < 0) break;
  }
  return snapshot;
}

Ref<textObj> textObj::undoParagsCopy(const Ref<textObj>& pattern) {
  Ref<textObj> snapshot = make<textObj>();
  snapshot->batardStyleObject = true;
  const std::vector<Ref<paragObj>>& entries = pattern->chops;
  // Only the indexes this text has: a longer pattern is cut to the text.
  size_t n = std::min(entries.size(), chops.size());
  for (size_t i = 0; i < n; ++i)
    snapshot->chops.push_back(entries[i] && chops[i] ? chops[i]->duplicate() : Ref<paragObj>());
  return snapshot;
}

void textObj::undoParagsPaste(const Ref<textObj>& snapshot) {
  if (!snapshot) return;
  if (!snapshot->batardStyleObject) {
    trace::put("undoParagsPaste() ...but... it is not batardStyleObject");
    return;
  }
  // A snapshot longer than the text is put back only as far as the text goes.
  size_t n = std::min(snapshot->chops.size(), chops.size());
  editScope edit(*this);
  for (size_t i = 0; i < n; ++i) {
    const Ref<paragObj>& p = snapshot->chops[i];
    if (!p) continue;
    chops[i] = p;
    p->dirtyAt = 1;
    indexTouched(i);
  }
}
