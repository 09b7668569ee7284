#include "study/records/fieldOrder.h"

#include <unordered_map>

#include "framework/objects/qelList.h"
#include "platform/Wait.h"
#include "study/records/qelFldImage.h"
#include "study/records/qelFldText.h"

namespace fieldOrder {

Integer indexIn(const Ref<qelField>& field, const Ref<qelList>& list) {
  if (!list || !field) return -1;
  for (size_t i = 0; i < list->spList.size(); ++i) {
    if (list->spList[i].get() == static_cast<uiSprite*>(field.get())) return Integer(i);
    Wait::backgroundYield();
  }
  return -1;
}

void stepField(const Ref<qelList>& content, const Ref<qelField>& field, Integer direction) {
  if (!field || !content) return;
  const bool picture = bool(cast<qelFldImage>(field));
  const bool text = bool(cast<qelFldText>(field));
  if (!picture && !text) return;
  Integer p = -1;
  Integer before = -1;
  Integer after = -1;
  for (size_t i = 0; i < content->spList.size(); ++i) {
    const Ref<uiSprite>& s = content->spList[i];
    if (s.get() == static_cast<uiSprite*>(field.get())) {
      p = Integer(i);
    } else if ((picture && cast<qelFldImage>(s)) || (text && cast<qelFldText>(s))) {
      if (p < 0)
        before = Integer(i);
      else if (after < 0)
        after = Integer(i);
    }
    Wait::backgroundYield();
  }
  const Integer target = direction < 0 ? before : after;
  if (p < 0 || target < 0) return;
  content->removeBlindly(p);
  content->insert(target, field);
}

std::vector<Integer> selectedPositions(const Ref<qelList>& content, const Ref<qelList>& selection) {
  std::vector<Integer> positions;
  if (!content || !selection) return positions;
  std::unordered_map<const uiSprite*, Integer> at;
  for (size_t i = 0; i < content->spList.size(); ++i) at.emplace(content->spList[i].get(), Integer(i));
  for (const Ref<uiSprite>& s : selection->spList) {
    if (cast<qelField>(s))
      if (auto found = at.find(s.get()); found != at.end()) positions.push_back(found->second);
    Wait::backgroundYield();
  }
  return positions;
}

String exportValue(const String& value, const String& eol) {
  String out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
      out += eol;
      out += '\t';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace fieldOrder
