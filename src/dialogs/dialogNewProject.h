#pragma once
// The new-document dialog: the pupil makes a study document from a project template or blank, and gives
// its start and due dates. One dialog serves the whole program; its caller fills the template list once
// (initChoices) with the template file as type and its display name as text. The choice and the chosen
// template stay from one showing to the next, confirmed or not.
//
// Answers on confirmation, besides the dates: "type" and "templateFile" (the chosen template's file; for a
// blank document "type" is 2 and "templateFile" nil), "desc" and "projectName" (the template's file name,
// else the default project name).

#include <array>

#include "dialogs/dialogDateRange.h"
#include "menus/pseudoListable.h"

class btnBigCHoice;
class resultListBox;
class viewTemplateChoices;

class dialogNewProject : public dialogDateRange, public pseudoListable {
 public:
  static Ref<dialogNewProject> create();

  // Indexed by choice code: 1 the template button, 2 the blank-document button.
  std::array<Ref<btnBigCHoice>, 3> choicePrincipal;
  Ref<resultListBox> choicePrecise;
  Integer hLinePrinc = 50;
  Integer hLinePreci = 28;
  Ref<viewTemplateChoices> choicesOfProject;
  // 1 template, 2 blank document.
  Integer currentPrincipalChoice = 1;
  Integer dhAscent = 0;
  Integer margx = 8;

  Ref<someParams> askUser(const Ref<uiEvent>& ev, const Ref<someParams>& params) override;
  void constructPanel() override;
  void answersIntoTransitData() override;
  void constructGridlines() override;
  void actionSpecific(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const String& command) override;
  // The due-date field takes the focus while it shows a date.
  void focusToEditor(const Ref<uiEvent>& ev) override;
  // The list follows the window; the date fields keep their width.
  void adaptWindowResized(const Ref<bRect>& bounds) override;
  void addPrincipalGroup() override;

  // Rows only while the template choice is current.
  Integer totalItems(const Ref<menuMatrix>& grid) override;
  void drawItem(const Ref<menuMatrix>& grid, Integer index, Integer lastIndex, double x, double y,
                const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void drawPrepare(const Ref<menuMatrix>& grid, Integer lastIndex, const Ref<uiEvent>& ev,
                   const Ref<bGraphics>& view) override;
  bool willUseTheFinder(const Ref<uiSprite>& sprite) override;
  virtual void drawHilited(const Ref<uiEvent>& ev, double x, double y, const Ref<bGraphics>& view);
  virtual void addPreciseGroup();
  // The template list, for the caller to fill.
  virtual Ref<viewTemplateChoices> initChoices();
  virtual void actionSelectPrincipal(const Ref<btnBigCHoice>& button);
};
