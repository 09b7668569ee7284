#pragma once
// A labelled field of a record card, and the base of the text, check-box and picture fields: a one-line
// label, a value that the kind supplies, a language-independent label tag, a location, ten display and
// lock flags and a decoration code, all kept in the field's own store record, and a colour palette
// shared with its view. The decorator of its page places it; it draws itself (qelField_draw.cpp).

#include <functional>
#include <vector>

#include "foundation/textStyle.h"
#include "framework/objects/qelObject.h"
#include "store/pPlainString.h"

class btnLiCircle;
class pPoint;
class LiDBcolorPalette;
class qelTextObjectPart;
class textPresenter;
class uiTextEditor;

class qelField : public qelObject {
 public:
  // The question-and-answer card drawing of the study layer, lent at start-up; unset, a field drawn as a
  // card is drawn as any other field.
  static inline std::function<void(const Ref<uiEvent>& ev, const Ref<qelField>& field,
                                   const Ref<bGraphics>& view, const Ref<bGraphics>& finder)>
      QAdrawFieldAsCard;

  bool dontShowLabel = false;
  // The label is locked; also keeps the field out of cut, copy and clear.
  bool dontEdit = false;
  // Label box and value box together (the value box alone when the label is not shown).
  Ref<bRect> selectBounds;
  Ref<LiDBcolorPalette> myPalette;
  // Found-place buttons of the text field's auto-search; nothing draws them unless asked.
  std::vector<Ref<btnLiCircle>> btnLittle;
  bool doClearUnderneath = false;
  bool hidden = false;
  bool autoSearch = false;
  Ref<qelTextObjectPart> myLabel;
  // The value box.
  Ref<bRect> bounds;
  // The message key whose text is the label; "" when the label is no message text.
  Ref<pPlainString> myTag;
  Ref<textStyle> bigTextDecoStyle;
  String bigTextDecoMess;
  // Nil while the field has no large number.
  Ref<bPoint> bigTextDecoLoc;
  bool asACard = false;
  Ref<uiSprite> funkyForCards;
  bool checkLabelAlso = false;
  // The stored "TXTFLDBOOLEANS".
  Ref<ddArray> dataID;
  bool sideLabel = false;
  // 0 none; 1 a bar above, 2 a bar inside along the bottom, 3 and 4 frames (qelField_draw.cpp).
  Integer decorationCode = 1;
  Color haloColor{0xFFFFFF};
  Ref<bRect> cardZone;

  // ---- label and value
  // The label's paragraphs joined by carriage returns.
  virtual String label();
  virtual Ref<qelField> cloneTemplate() { return nullptr; }
  virtual Ref<uiEditor> labelEditor();
  // Places the value at (x, y) with the width and minimum height; answers its height. None here.
  virtual double moveAndResize(double x, double y, double width, double minimumHeight);
  virtual bool withLabel();
  // =value: the kind's.
  virtual void setValue(const String&) {}
  virtual String value() { return String(); }
  using qelObject::becomes;
  virtual void becomes(const Ref<qelField>& other);
  // Copies the object part and the field's own settings, not its label, palette or boxes.
  virtual void beQelField(const Ref<qelField>& other);
  virtual Ref<uiEditor> valueEditor() { return nullptr; }
  virtual void startSession(const Ref<uiEvent>&) {}
  virtual Integer headerSpace() { return 0; }
  // Places the label and answers its height; a label minimum width of 0 or less keeps the one it has.
  virtual double moveAndResizeLabel(double x, double y, double width, double minimumHeight,
                                    double labelMinimumWidth);
  virtual double labelTopY();
  virtual double topA();
  // The buttons of btnLittle in a row ending at the right x.
  virtual void drawLiButtons(const Ref<uiEvent>& ev, double rightX, double y, double gap,
                             const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  // =palette
  virtual void setPalette(const Ref<LiDBcolorPalette>& p);
  // The palette, "zon1" (kept from then on) when none was given.
  virtual Ref<LiDBcolorPalette> palette();
  virtual void drawValue(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  virtual void drawLabel(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  // The text equals the label without regard to case.
  virtual bool isLabel(const String& text);
  virtual void initBigDeco(Integer x, Integer y, const String& text, const Ref<textStyle>& style);
  // =label
  virtual void setLabel(const String& text);

  // ---- replaced operations of the object
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void internalChange(const Ref<uiEvent>& ev, const Variant& what) override;
  Ref<bRect> getBounds() override { return bounds; }
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) override;
  Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) override;
  void linkStuff() override;
  Ref<uiEditor> hasEditor() override { return valueEditor(); }
  // The label tag becomes the key whose text in the current language is the label, or "": the tag it
  // has when that key's text is the label.
  void focusLoosing(const Ref<uiEvent>& ev) override;
  Ref<uiEditor> hasNextEditor(const Ref<uiEditor>& current, bool labelToo) override;
  void prepareSerialize(const Ref<ddSerializable>& value) override;

  // The flags and decoration code in their stored order, as the next save writes them.
  std::vector<Integer> storedFlags() const;

 protected:
  // The value part's locks (either of them); false without a value part.
  bool valueLocked();
  // A stored value under the key that is not of the kind the binding expects is removed, with a trace,
  // so that the binding stores its default there.
  void dropDamaged(const String& key, const std::function<bool(const Variant&)>& isSound);
  // A stored point whose coordinates are numbers.
  static bool isStoredPoint(const Variant& v);
  // A stored minimum size the layout can work with: each side a number from 0 to the largest size.
  static bool isStoredSize(const Variant& v);
  // A text of the field read from the store with that wrapping, whose width is what the sheet's last
  // layout gave it.
  static bool storedLaidOut(const Ref<textPresenter>& text, bool wrapped);
  // The stored point under the key (a damaged one replaced), or the current point stored as the default.
  Ref<pPoint> linkPoint(const String& key, const Ref<bPoint>& current);
  // selectBounds: the value box, with the shown label's box added.
  void recalcSelectBounds();

 private:
  void readFlags(const Variant& stored);
};
