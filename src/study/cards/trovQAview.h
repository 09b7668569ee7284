#pragma once
// The question-and-answer page (kind "dIQA"), for now in its least form until issue 53 (record cards)
// builds it: a card page with the question card's header space.

#include "study/cards/trovRecordView.h"

class trovQAview : public trovRecordView {
 public:
  trovQAview(const String& kind, const String& label);

  static Ref<trovQAview> create(const Ref<ddID>& id, const String& kind, const String& label);
};
