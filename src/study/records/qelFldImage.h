#pragma once
// The picture field of a record card: a labelled field whose value is a picture kept in the field's own
// store record (not a link to a file). A double click on the picture, or Return while it is edited, lets
// the pupil choose a picture file; the picture part does the rest of the editing, with undo. The stored
// access path is only a text: nothing is ever opened from it.

#include "study/records/qelField.h"

class pPlainString;
class pPoint;
class qelBitmapObjectPart;
class someParams;
class Picture;

class qelFldImage : public qelField {
 public:
  // An empty picture field, not bound yet.
  static Ref<qelFldImage> create();

  Ref<pPlainString> AccessPath;
  Ref<qelBitmapObjectPart> myValue;
  // Stored and written back unchanged.
  Ref<pPoint> pan;
  // x: 1 the picture is scaled to the viewer, 0 drawn at its own size, centred and cropped; y: kept.
  Ref<pPoint> squeezANDsnap;

  // The Integer is not read.
  virtual void prepareNew(const String& tag, const Ref<someParams>& labelStyle, const Ref<Picture>& picture,
                          Integer, bool locked);
  // The construction steps that need the field itself (its parts answer to it).
  virtual void Constructor();
  using qelField::becomes;
  virtual void becomes(const Ref<qelFldImage>& other);
  // The viewer takes the width (0 keeps the current one) and the picture's proportions; without a
  // picture it is 1.25 times as high as wide. The height argument is not read.
  virtual void resizeViewer(double width, double height);

  // A double click on the picture, or Return while it is edited: the file chooser.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  Ref<pClassID> myKind() override;
  void moveTo(double x, double y) override;
  void recalcBounds() override;
  void linkStuff() override;
  Ref<qelObject> clone() override;
  // Same label and geometry, no picture.
  Ref<qelField> cloneTemplate() override;
  double moveAndResize(double x, double y, double width, double minimumHeight) override;
  // The access path.
  void setValue(const String& text) override;
  String value() override;
  Ref<uiEditor> valueEditor() override;
  Ref<bRect> getBounds() override { return bounds; }
};
