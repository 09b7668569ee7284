#pragma once
// The text field of a record card: a labelled field whose value is a styled text edited in place. It
// binds the value in its store record under "VALUE", lays its value out for the decorators, makes new
// fields with a translated label, copies itself for new records, and can look its comma-separated values
// up in the workshop's manuscript, leaving a found-place button for each place.

#include <functional>
#include <vector>

#include "study/records/qelField.h"

class qelTextObjectPart;

class qelFldText : public qelField {
 public:
  // The manuscript text of the event's workshop document, lent by the workshop's manuscript layer; unset,
  // or nil for a document without a manuscript page, the auto-search finds nothing to search.
  static inline std::function<Ref<uiTextEditor>(const Ref<uiEvent>& ev)> manuscriptOf;
  // A found-place button holding the place (start and length in the manuscript text), answering to the
  // field; lent by the workshop's manuscript layer with the manuscript.
  static inline std::function<Ref<btnLiCircle>(const Ref<uiEvent>& ev, const Ref<qelFldText>& field,
                                               const Ref<uiTextEditor>& manuscript, Integer start,
                                               Integer length)>
      foundPlaceButton;

  // An empty text field, not bound yet.
  static Ref<qelFldText> create();
  // A text field about to be bound to its stored record: its label and value take the stored texts.
  static Ref<qelFldText> createToRead();

  // Multi-line: Return makes a new paragraph of the value.
  Ref<qelTextObjectPart> myValue;

  using qelField::becomes;
  virtual void becomes(const Ref<qelFldText>& other);
  // The construction steps that need the field itself (its parts answer to it).
  virtual void Constructor();
  virtual void startAutoSearch(const Ref<uiEvent>& ev);
  virtual void beQelFldText(const Ref<qelFldText>& other);
  // Fills a new field: the tag's translation as label in the label style, the value text untranslated
  // in the value style, the value's minimum height and the lock.
  virtual void prepareNew(const String& labelTag, const Ref<someParams>& labelStyle, const String& valueText,
                          const Ref<someParams>& valueStyle, Integer minimumHeight, bool locked);

  void nextFrame(const Ref<uiEvent>& ev) override;
  // A found-place button's saved place: the manuscript with the place selected.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  Ref<bRect> getBounds() override { return bounds; }
  Ref<pClassID> myKind() override;
  void moveTo(double x, double y) override;
  void recalcBounds() override;
  void linkStuff() override;
  void dump(const String& prefix) override;
  Ref<qelObject> clone() override;
  Ref<qelField> cloneTemplate() override;
  double moveAndResize(double x, double y, double width, double minimumHeight) override;
  // The text cut into paragraphs at each carriage return; a text equal to the value without regard to
  // case changes nothing.
  void setValue(const String& text) override;
  // The paragraphs joined by carriage returns.
  String value() override;
  Ref<uiEditor> valueEditor() override;
  void startSession(const Ref<uiEvent>&) override {}

  // The places (1-based start, length) of the comma-separated values in the text, value after value in
  // the order given and each value's places in text order, without regard to case and without overlaps.
  // Values are trimmed of blanks; the search stops at the first empty one.
  static std::vector<std::pair<Integer, Integer>> autoSearchPlaces(const String& values, const String& text);

 protected:
  // The value text emptied, its default styles kept, and its box recomputed.
  void clearValueText();

 private:
  // Set while createToRead runs the constructor.
  bool toBeRead_ = false;
};
