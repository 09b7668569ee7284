#pragma once
// The "Add a page" dialog of a study document: five big buttons on the left give the way a new page is
// made (duplicate a recent page, a recently used template, the project's templates, all templates, a blank
// page of a kind), the result list on the right shows the candidates of the selected way. The study layer
// fills the five lists before each showing; the dialog answers the chosen entry's type, a page object or
// a kind code, under "type" and in globTROV::chosenViewKind. A study document keeps one dialog while it is
// open, so the selected way, each list's chosen row and the recently used templates carry over.

#include <array>

#include "dialogs/dialogControler.h"
#include "menus/pseudoListable.h"
#include "study/document/globTROV.h"

class btnBigCHoice;
class resultListBox;
class viewTemplateChoices;

class dialogNewPage : public dialogControler, public pseudoListable, public globTROV::newPageDialogABLE {
 public:
  static Ref<dialogNewPage> create();

  // Ways 1 to 5 at their codes; index 0 stays empty.
  std::array<Ref<btnBigCHoice>, 6> choicePrincipal;
  Ref<resultListBox> choicePrecise;
  Integer hLinePrinc = 50;
  Integer hLinePreci = 28;
  std::array<Ref<viewTemplateChoices>, 6> choices;
  // The selected way, 1 to 5; 0 while every list is empty.
  Integer currentPrincipalChoice = 1;
  Integer dhAscent = 0;
  Integer margx = 8;

  Ref<someParams> askUser(const Ref<uiEvent>& ev, const Ref<someParams>& data) override;
  void constructPanel() override;
  void answersIntoTransitData() override;
  void constructGridlines() override;
  void actionSpecific(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const String& command) override;
  void adaptWindowResized(const Ref<bRect>& bounds) override;

  Integer totalItems(const Ref<menuMatrix>& grid) override;
  void drawItem(const Ref<menuMatrix>& grid, Integer index, Integer lastIndex, double x, double y,
                const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void drawPrepare(const Ref<menuMatrix>& grid, Integer lastIndex, const Ref<uiEvent>& ev,
                   const Ref<bGraphics>& view) override;
  bool willUseTheFinder(const Ref<uiSprite>& sprite) override;
  virtual void drawHilited(const Ref<uiEvent>& ev, double x, double y, const Ref<bGraphics>& view);
  virtual void addPrincipalGroup();
  virtual void addPreciseGroup();
  // The list of a way by its name, without regard to case; nil for any other name.
  virtual Ref<viewTemplateChoices> initChoices(const String& name);
  virtual void actionSelectPrincipal(const Ref<btnBigCHoice>& button);

  // --- What the study layer fills and asks
  entries choiceEntries(const String& list) override;
  void setChoiceEntries(const String& list, const entries& choices) override;
  void askNewPage(const Ref<uiEvent>& ev) override;

 private:
  // The list of the selected way; nil when none is selected.
  Ref<viewTemplateChoices> currentList() const;
};
