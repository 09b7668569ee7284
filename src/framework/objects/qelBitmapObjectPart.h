#pragma once
// The picture part of a page object: a picture editor whose holder is the stored picture under one
// property of its owner's store record, so that every change of the picture is in the store at once.
// The owner stores or computes the box, the scaling and the colours itself.

#include "framework/objects/qelBitmapEditor.h"

class qelBitmapObjectPart : public qelBitmapEditor {
 public:
  using qelBitmapEditor::qelBitmapEditor;

  // The last binding found nothing stored and created the stored picture.
  bool createdAtLinkStuff = false;

  // A copy with its own copy of the picture, bound to no record until its owner binds it.
  Ref<uiBitmapEditor> clone() override;
  // Binds to the property of the owner's (the responder's) record, placing the box at the corner.
  virtual void linkStuff(const String& property, const Ref<bPoint>& corner);
};
