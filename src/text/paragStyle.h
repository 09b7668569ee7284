#pragma once
// The paragraph half of styled text: indents, spacings, alignment, a name, tab stops, an identifier and a
// page-feed flag, with copying, copying under a lock list, overlaying locked fields, and a bag form.
//
// Lock lists name the locked fields by the keys of textUtils::sixParagStyleTag (presence counts, never
// the value); "ALL" locks everything. The name, tabs, identifier and page feed have no key of their own.

#include <vector>

#include "foundation/someParams.h"

class paragStyle : public Object {
 public:
  // The defaults: spacings 0, align 1, no name, no tabs, identifier 0, no page feed.
  paragStyle();
  // becomes(other), or the defaults for nil: the copy has pageFeed false and ID 0 whatever other holds.
  explicit paragStyle(const Ref<paragStyle>& other);
  ~paragStyle() override = default;

  double dxLeft = 0;
  double dxRight = 0;
  double dxFirst = 0;
  double dyBefore = 0;
  double dyAfter = 0;
  double dyLine = 0;
  // 1 left, 2 centred, 3 right.
  Integer align = 1;
  String name;
  std::vector<Integer> tabsX;
  std::vector<Integer> tabsI;
  Integer ID = 0;
  bool pageFeed = false;

  // The target (the constructor passes the style itself) back to the defaults.
  // (Named with an underscore: "default" is a C++ keyword.)
  virtual void default_(paragStyle& target);
  // Copies align, the six spacings, the name (through checkName) and the tabs; nil changes nothing.
  virtual void becomes(const Ref<paragStyle>& p);
  virtual String toStr() const;
  // Copies only the open fields; then, when any was open, the name, page feed and tabs as well.
  virtual void becomes(const Ref<paragStyle>& p, const Ref<someParams>& restrictions);
  // This style with the locked fields taken from p: this very object when nothing is locked (or an
  // argument is nil), p itself under "ALL", otherwise a new style. The receiver is never changed.
  virtual Ref<paragStyle> restrict(const Ref<paragStyle>& p, const Ref<someParams>& restrictions);
  // A copy of everything, the page feed and identifier too, which a copy made from a style leaves: what
  // is changed in place of a style that other paragraphs or texts may hold.
  Ref<paragStyle> wholeCopy() const;
  // The six spacings as Doubles, "align" as an Integer and "name" after checkName; nil does nothing.
  virtual void intoSomeParams(const Ref<someParams>& bag) const;
  // The six spacings, align limited to 1..3, and the page feed.
  virtual void set(double dxFirst, double dxLeft, double dxRight, double dyBefore, double dyAfter,
                   double dyLine, Integer align, bool pageFeed);
  // "check:0" for a name that begins with "check:" (case-blind); any other name unchanged.
  virtual String checkName(const String& name) const;

 private:
  void resetToDefaults(paragStyle& target);
  void copyFrom(const paragStyle& p);
  // The field of sixParagStyleTag index i.
  double& measure(Integer i);
};
