#pragma once
// A zone of a segmented timeline: here only its name and what the quiz asks of its editor; it has no
// drawing, layout or record of its own yet.

#include "framework/objects/qelObject.h"

class qelTextObjectPart;

class trovSegmentZone : public qelObject {
 public:
  static Ref<trovSegmentZone> create();

  Ref<qelTextObjectPart> namePart;

  // The name; the base's walk then gives the name alone.
  Ref<uiEditor> hasEditor() override;
};
