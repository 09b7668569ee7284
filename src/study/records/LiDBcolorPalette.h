#pragma once
// The colour scheme of one kind of card page: thirteen numbered colour roles (card fills, block and
// header fills, highlight pairs, text pairs, big-text colour, border, table colours), set from a built-in
// named scheme or derived from one hue. A palette made through LiDB::newLiDBcolorPalette is shared by
// every holder of its name.

#include "platform/Color.h"
#include "platform/Object.h"

class btnLiCircle;

class LiDBcolorPalette : public Object {
 public:
  // Every colour black.
  LiDBcolorPalette() = default;
  // The named scheme (black for a name outside the table).
  explicit LiDBcolorPalette(const String& name);

  Color borderColor{0};
  Color cardColor{0};
  Color cardColorDK{0};
  Color cardColorLT{0};
  Color textColors[2] = {Color(0), Color(0)};
  Color hiliteColors[2] = {Color(0), Color(0)};
  // Always copies of cardColor and cardColorDK.
  Color indexColor{0};
  Color indexColorDK{0};
  String masterHue;
  Color blockColor{0};
  Color headerColor{0};
  Color textBigColor{0};
  Integer qty = 13;
  Color tableColor{0};
  Color tableColorDK{0};
  Integer special = 0;

  // 999 the clashing test scheme, -1 greys, any other hue its own scheme; the big-text and table colours
  // stay.
  virtual void changeHue(Integer hue);
  virtual void colorBtnLiCircle(const Ref<btnLiCircle>& button);
  // Roles 1 to 13; black for any other number.
  virtual Color couleur(Integer role) const;
  // =couleur: nothing for a number outside 1 to 13.
  virtual void setCouleur(Integer role, Color colour);
  virtual void dump() {}
  // The thirteen roles as lines of text on the application clipboard.
  virtual void clipCopy();
  // The built-in scheme of the name, without regard to case; any other name keeps the colours.
  virtual void changeHue(const String& name);
  // "" for a number outside 1 to 13.
  virtual String name(Integer role) const;
  // The other's name and thirteen roles.
  virtual void becomes(const Ref<LiDBcolorPalette>& other);

  // The listing that clipCopy puts on the clipboard: thirteen lines joined by carriage returns.
  String listing() const;

 private:
  Color* slot(Integer role);
  void keepIndexColors();
};
