#pragma once
// An item placed on a scale line: a title, an optional begin and end, a description and a picture. For
// now it is only what the quiz and the style panel ask of it: its editors in tab order and its picture's
// scaling style; it has no drawing, layout or record of its own yet.

#include "framework/objects/qelObject.h"

class qelBitmapObjectPart;
class qelTextObjectPart;
class uiTextEditor;

class trovScaleItem : public qelObject {
 public:
  // The item with its parts, each answering to it.
  static Ref<trovScaleItem> create();

  Ref<qelTextObjectPart> titlePart;
  // Nil for an item without a begin and an end.
  Ref<uiTextEditor> beginPart;
  Ref<uiTextEditor> endPart;
  Ref<qelTextObjectPart> descriptionPart;
  Ref<qelBitmapObjectPart> picturePart;
  // x the picture's scaling mode (1 width, 2 height, 3 percentage, 4 area), y its value.
  Ref<bPoint> modeAndScale = make<bPoint>(4, 10000);

  Ref<uiEditor> hasEditor() override;
  // Title, begin, end, description, then the picture when there is one.
  Ref<uiEditor> hasNextEditor(const Ref<uiEditor>& after, bool withLabel) override;
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) override;
  Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) override;
  // The parts measured again after a change.
  virtual void recalcIntern();

 protected:
  // The parts, told that they belong to the item; create runs it.
  virtual void makeParts();
};
