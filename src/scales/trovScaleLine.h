#pragma once
// The line of a scale page, which carries the page's items: here only its title and what the quiz asks of
// its editors. The timeline and the numerical line add their bounds; the segmented timeline's zones are
// separate objects (trovSegmentZone). None has a drawing, layout or record of its own yet.

#include "framework/objects/qelObject.h"

class qelDateObjectPart;
class qelNumericObjectPart;
class qelTextObjectPart;

class trovScaleLine : public qelObject {
 public:
  static Ref<trovScaleLine> create();

  Ref<qelTextObjectPart> titlePart;

  // The title; the base's walk then gives the title alone.
  Ref<uiEditor> hasEditor() override;

 protected:
  virtual void makeParts();
};

// The line of a historic timeline, from its first to its last date.
class trovTimeline : public trovScaleLine {
 public:
  static Ref<trovTimeline> create();

  Ref<qelDateObjectPart> firstDatePart;
  Ref<qelDateObjectPart> lastDatePart;

  // The first date.
  Ref<uiEditor> hasEditor() override;
  // First date, last date, title.
  Ref<uiEditor> hasNextEditor(const Ref<uiEditor>& after, bool withLabel) override;

 protected:
  void makeParts() override;
};

// The line of a numerical scale, from its first to its last number, in its unit.
class trovNumericLine : public trovScaleLine {
 public:
  static Ref<trovNumericLine> create();

  Ref<qelNumericObjectPart> firstNumberPart;
  Ref<qelNumericObjectPart> lastNumberPart;
  Ref<qelTextObjectPart> unitPart;

  // The first number.
  Ref<uiEditor> hasEditor() override;
  // First number, last number, unit, title.
  Ref<uiEditor> hasNextEditor(const Ref<uiEditor>& after, bool withLabel) override;

 protected:
  void makeParts() override;
};
