#pragma once
// The text part of a page object that holds a calendar date: a one-line text the pupil types, and the
// date parsed again from it after every change. Only the text is stored; its placeholder shows the
// expected form while it is empty.

#include "foundation/bDate.h"
#include "foundation/bRect.h"
#include "framework/objects/qelTextObjectPart.h"

class qelDateObjectPart : public qelTextObjectPart {
 public:
  qelDateObjectPart();
  // A part holding the text, its date parsed.
  static Ref<qelDateObjectPart> create(const String& text);

  Ref<bDate> myDate;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  Ref<bRect> getBounds() override;
  void recalc(const Ref<uiEvent>& ev) override;
  void recalcIntern() override;
  Ref<uiTextEditor> clone() override;
  void linkStuff(const String& name, const Ref<bPoint>& location) override;
  using qelTextObjectPart::linkStuff;

  // Opens no menu.
  // The pop-up menu and its chosen item.
  virtual void popupSelect(const Ref<uiEvent>&, const Ref<Object>&, const Ref<Object>&) {}
  virtual bool popupShow(const Ref<uiEvent>&, double, double) { return false; }
  // The last parse succeeded; month and day ranges play no part.
  virtual bool isValidDate();
  // The whole text becomes the text, and the date is parsed from it.
  virtual void changeDateString(const String& text);
  virtual void setMinDateWidth(double w);
  virtual void recalcStyBC() {}
  using qelTextObjectPart::becomes;
  virtual void becomes(const Ref<qelDateObjectPart>& other);
  // The date's values, and its compact form with "/" as the text; not parsed again.
  virtual void changeDate(const Ref<bDate>& date);

 private:
  void initQelDateObjectPart();
};
