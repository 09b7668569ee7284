#pragma once
// The writing-process checklist page of a workshop document: one table of tasks gathered under the six
// steps of writing a story, each task a record of a step (hidden), a task text, a date and a done mark.
// A new page holds nineteen default tasks; the toolbar's task button opens a menu of the six steps, and
// choosing one adds an empty task there with the caret in its text. The page never shows a record card.

#include "menus/menuPopupTriggable.h"
#include "study/records/plixLiDBView.h"

class btnMenuTask;
class menuAnchor;

class plixWPview : public plixLiDBView, public menuPopupTriggable {
 public:
  // A page on the record the identifier names, with the palette and header of the checklist.
  static Ref<plixWPview> create(const Ref<ddID>& id);

  Ref<menuAnchor> menuTask;
  // The label key of the step field; no text is registered for it, so it is also its label.
  String STEPTAG = "z6 phase";
  Ref<btnMenuTask> btnMenu;
  // The label key of the task field, likewise.
  String TASKTAG = "z6 tache";

  // --- Replaced operations of the list page
  // Tab walks the stored order: notes, and each task's shown fields.
  Ref<qelObject> getNextObject(const Ref<uiEvent>& ev, const Ref<qelObject>& current) override;
  // Tab from a field: the walk goes on from that field (the page's content holds the tasks, not their
  // fields, so the view core's walk would start again at the first task each time).
  Ref<uiEditor> getNextEditor(const Ref<uiEvent>& ev, const Ref<uiEditor>& current) override;
  String exportAsTXT(const Ref<uiEvent>& ev) override;
  bool createMyButtons(const Ref<uiEvent>& ev) override;
  void showIndex() override;
  void showRecord(const Ref<qelRecord>&) override { showIndex(); }
  void initTemplate() override;
  void addNewField(const Ref<uiEvent>&) override {}
  void loadDefaultContent() override;
  void ConstructorInitButtons() override;
  void ConstructorInitPaper() override;
  void ConstructorInitDecorators() override;
  void ConstructorInitNavigators() override { navigators = nullptr; }
  void showRecord(Integer) override { showIndex(); }
  void drawHeader(const Ref<uiEvent>& ev, const Ref<bGraphics>& g, const Ref<bGraphics>& finder) override;

  // --- The task menu
  void popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>& popup,
                   const Ref<menuPopupable>& item) override;
  bool popupShow(const Ref<uiEvent>& ev, double x, double y) override;

  // Appends a task of that step and text to the stack, without undo or redraw.
  virtual void loadDefaultRecord(Integer step, const String& text);
};
