#pragma once
// The planner document: a ".agda" file holding one page, the planner page, and the planner's subject
// catalog. It builds the planner chrome, binds the two planner keys instead of the study document's,
// always shows its one page and records itself as the last planner after each save that succeeded.

#include "study/document/trovDocument.h"

class btnAddKBmenu;
class menuAnchor;
class optionalInternalPanel;
class trovAgendaInterface;
class trovAgendaView;

class trovAgendaDocument : public trovDocument {
 public:
  trovAgendaDocument();
  static Ref<trovAgendaDocument> createNew(Integer untitledNumber, bool withWindow = true);
  static Ref<trovAgendaDocument> open(const Ref<FolderItem>& file, bool withWindow = true);

  Ref<trovAgendaView> agendaView;
  Ref<optionalInternalPanel> leftNavPanel;
  bool TESTonce = false;
  Ref<menuAnchor> menuKB;
  Ref<btnAddKBmenu> btnKB;

  Ref<qelView> viewChange(const Ref<uiEvent>& ev, Integer viewNumber) override;
  Ref<qelView> viewSelect(Integer viewNumber) override;
  void linkStuffCustom() override;
  void initInterface() override;
  bool saveFileReally() override;
  // The works' open documents remember their works first, for the planner opened again.
  void close() override;
  void firstViewActivation() override;
  virtual void insertNewSchoolwork(const Ref<uiEvent>& ev);

  Ref<trovAgendaInterface> agendaChrome() const;
};
