#pragma once
// The hyperlink dialog: the pupil turns a text into a link of one of four kinds ("mode"): 0 a check box,
// 1 a page of this document, 2 a file opened with its application, 3 a web page. The visible text always
// starts with the kind's picture character. OK stays inactive while the destination is one the program
// would refuse to open: a web address other than http, https or mailto (an address without a scheme is
// taken as https), or a file that is a program, a launcher or a folder.
//
// Bag: "mode", "text", "dest" in; on confirmation the same keys out ("dest" "check" for a check box).

#include <array>

#include "dialogs/dialogControler.h"

class btnBigCHoice;

class dialogHyperlink : public dialogControler {
 public:
  static Ref<dialogHyperlink> create();

  Integer currentPrincipalChoice = 1;
  Integer hLinePrinc = 50;
  Ref<uiField> fldText;
  // Entry 0 stays nil: a check box has no destination.
  std::array<Ref<uiField>, 4> destMode;
  std::array<Ref<btnBigCHoice>, 4> choicePrincipal;
  std::array<Ref<btnGroup>, 4> groupMode;
  // The visible text of each mode while the dialog is open.
  std::array<String, 4> textMode;

  Ref<someParams> askUser(const Ref<uiEvent>& ev, const Ref<someParams>& request) override;
  void constructPanel() override;
  void answersIntoTransitData() override;
  void constructGridlines() override;
  void actionSpecific(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const String& command) override;
  // No field has the focus at the opening.
  void focusToEditor(const Ref<uiEvent>& ev) override;
  void adaptWindowResized(const Ref<bRect>& bounds) override;
  // An edit of the web address is checked at once.
  void internalChange(const Ref<uiEvent>& ev, const Variant& what) override;

  virtual void actionSelectPrincipal(const Ref<btnBigCHoice>& choice);
  virtual void addPreciseGroup();
  virtual void addPrincipalGroup();
  // The current mode's picture character, then the text without a leading control character and blanks.
  virtual void updateVisibleTextWithIcon(const String& text);
  // OK active only for a destination the program would open.
  virtual void refreshValidation();

  // A web destination that may be linked: http://, https:// or mailto: (case-blind), or no scheme at all.
  static bool acceptableWebLink(const String& dest);
  // A file destination that may be linked: a document of the program, or a regular file that is neither
  // executable, nor a "#!" script, nor a desktop launcher.
  static bool acceptableFileLink(const String& path);
  // The page of the application clipboard as a link destination: the view, "#" and the page when it has
  // one, ";" and the view's scroll and zoom, ";" and the first copied drawn object; "" without a view.
  static String pageDestFromClipboard();
};
