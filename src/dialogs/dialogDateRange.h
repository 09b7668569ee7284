#pragma once
// The date-range dialog: a start date and an end date typed in two fields. It refuses to confirm (its OK
// button inactive, the faulty field tinted) while a date cannot be read, lies outside the limits the
// caller put on its date or outside the years the platform's calendar holds, or while the start lies
// after the end. On confirmation it writes the dates into the caller's own date objects. It is also the
// base of the planner settings dialog.
//
// Keys of the bag: "DATEBEGIN" and "DATEEND" (bDate, in and out: the caller's objects are updated in
// place, a new one is stored when the caller gave none), "forTheAgenda" (present: the end field reads
// "End Date", else "Due Date").

#include <array>

#include "dialogs/dialogControler.h"
#include "foundation/bDate.h"

class textStyle;

class dialogDateRange : public dialogControler {
 public:
  // Titled "DATES" until the caller gives its own title.
  static Ref<dialogDateRange> create();
  static Ref<dialogDateRange> create(const String& title);

  Ref<uiField> fldEnd;
  Ref<uiField> fldStart;
  // The dates as last read from the fields.
  Ref<bDate> dateStart;
  Ref<bDate> dateEnd;
  // The caller's own date objects; nil where the caller gave none.
  std::array<Ref<bDate>, 2> userDates;

  // Reads both dates again after an edit of either field.
  void internalChange(const Ref<uiEvent>& ev, const Variant& sender) override;
  Ref<someParams> askUser(const Ref<uiEvent>& ev, const Ref<someParams>& params) override;
  void constructPanel() override;
  void answersIntoTransitData() override;
  void constructGridlines() override;
  // The end field takes the focus with its whole text selected.
  void focusToEditor(const Ref<uiEvent>& ev) override;
  void adaptWindowResized(const Ref<bRect>& bounds) override;

  virtual void addPrincipalGroup();
  virtual void addDateFields(const Ref<btnGroup>& group, Integer width, Integer topSpace);
  // Tints the invalid fields and makes OK inactive unless both dates are valid.
  virtual void refreshValidation();

  // A field's text set exactly as given (a change of letter case included).
  static void setFieldText(const Ref<uiField>& field, const String& text);
  // A bold label style in the system font, in the big title's colour.
  Ref<textStyle> labelStyle(Integer size) const;

 protected:
  // The base's construction, then the dates start at today.
  void constructDateRange(const String& title);

 private:
  // Reads one field into its date; a year outside the platform calendar's range is refused.
  static void readDate(const Ref<uiField>& field, const Ref<bDate>& date);
  // Shows a bag's date in a field, or today when the bag has none.
  void takeDate(const Ref<someParams>& params, const char* key, size_t index, const Ref<bDate>& date,
                const Ref<uiField>& field);
  void giveDate(const char* key, size_t index, const Ref<bDate>& date);
};
