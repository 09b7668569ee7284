#pragma once
// The card page (kind "dIRC"), for now in its least form until issue 53 (record cards) builds it: an
// empty page of the study background with the kind's code, label and title, whose stored record is kept
// whole (entries it cannot rebuild stay listed) and whose object factory makes notes.

#include "study/pages/trovView.h"

class trovRecordView : public trovView {
 public:
  // The header shows the label; a label takes header space.
  trovRecordView(const String& kind, const String& label);

  static Ref<trovRecordView> create(const Ref<ddID>& id, const String& kind, const String& label);

  String recordKind;
  String headerText;
  Integer headerSpace = 0;
};
