#pragma once
// The self-test quiz page, the third top page of a study document. The pupil ticks the index pages to be
// tested on and says how many questions; each question shows a page of the document with the text of one
// object covered; he types his answer, uncovers the original and judges himself (CORRECT, ALMOST or
// MISSED); the score ends the quiz. The page is a machine of nine phases that moves one step per canvas
// frame, so its slides count frames, not time. It stores nothing of its own: everything below lives in
// memory and a new quiz starts at every entry.
//
// Flow, phases and inputs: trovGameMasterView.cpp; drawing, panel and score: trovGameMasterView_draw.cpp.

#include <array>
#include <vector>

#include "framework/view/plixView.h"
#include "study/cards/questionList.h"

class bStringArray;
class btnFantom;
class btnJumbo;
class btnPlainText;
class Picture;
class questContext;
class trovGamePanel;
class trovGroupView;
class uiField;

class trovGameMasterView : public plixView {
 public:
  // The page on its record, with its panel and widgets built.
  static Ref<trovGameMasterView> create(const Ref<ddID>& id);

  // --- The quiz (rebuilt for each quiz)
  std::vector<Ref<trovGroupView>> indexes;
  // Every question of the chosen indexes, shuffled; the question objects are made as they are asked for.
  questionList questions;
  Integer phase = 0;
  // 0 whenever a phase is entered.
  Integer stepPhase = 0;
  // Index of the quiz's last question; -1 when the chosen indexes give none.
  Integer maxQuestion = -1;
  // Index of the next question to show.
  Integer curQuestion = 0;
  // The question on show, from its installation to the end of its slide out.
  Ref<questContext> laQuestion;
  // The page waits for the pupil: set by a waiting phase on every frame, cleared at the start of each.
  bool userIsFree = false;
  bool showAnswer = false;
  // Questions judged CORRECT, ALMOST and MISSED.
  std::array<Integer, 3> evalTotal{0, 0, 0};
  std::vector<Integer> pagesByIndex;
  std::vector<Integer> questByIndex;
  // Frames left in the running slide; counts down to -1.
  Integer animation = -1;
  // "wipeIn" or "wipeOut".
  String animHow;
  // The page's context once the question page is centred; made on first use.
  Ref<bGContext> animStartLoc;
  Integer animMax = 0;
  // "intro", "choix", "question", "reponse" or "score".
  String currentShow;
  Ref<trovGamePanel> myPanel;
  std::vector<String> indexTitle;
  std::vector<String> indexMessPg;
  std::vector<String> indexMessQu;
  std::vector<bool> indexChosen;
  // The invisible hit areas of the index lines.
  std::vector<Ref<btnFantom>> indexCheck;
  // Verdict keys are taken: set by phase 6 on every frame, cleared at the start of each.
  bool evaluationTime = false;
  // 0 the stop button, 1 the OK button; 2 stays empty.
  std::array<Ref<btnJumbo>, 3> troisBtns;
  Ref<uiField> panelField;
  // The chrome surface's size when the field was last placed.
  Integer oldBufH = 0;
  Integer oldBufW = 0;
  // Questions of the ticked indexes, as the index list last drew them.
  Integer actualMaxQ = 0;
  Integer askedMaxQ = 0;
  // 1 CORRECT, 2 ALMOST, 3 MISSED (their codes); 0 stays empty.
  std::array<Ref<btnPlainText>, 4> verdicts;
  String panelMessage;
  Ref<Picture> backgroundImage;
  Ref<Dictionary> namedColors;
  // Shown as the canvas's dialog while the page is shown, so that no click reaches the current tool.
  Ref<uiSprite> pseudoDialog;
  // The blink of the answer's frame in phase 4.
  Integer hideBlinking = 0;
  bool hiddenForBlink = false;

  // --- Replaced operations of the view core and the canvas
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;
  void nextFrame(const Ref<uiEvent>& ev) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  void drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void drawBackground(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                      bool fill) override;
  void recalcBounds() override;
  void viewEntering(const Ref<uiEvent>& ev) override;
  void viewLeaving(const Ref<uiEvent>& ev) override;
  bool keyDown48to57numbers(const Ref<uiEvent>& ev, const String& key, Integer code) override;

  // --- Flow (trovGameMasterView.cpp)
  // The page's identifier when the path's first name ends in "TEST" (any letter case), else 0.
  virtual Integer viewIDfromName(const bStringArray& path);
  // The questions of the ticked indexes, shuffled, and the quiz's length.
  virtual void initQuestions();
  // Straight to a phase (clamped to 0..8); the focused editor keeps the focus.
  virtual void startPhase(Integer p);
  // A new quiz: the offered indexes, their counts and lines, all ticked, and no verdict yet.
  virtual void initChoices(const Ref<uiEvent>& ev);
  // The pupil's confirmation: the next step while the page waits, else a beep.
  virtual void readyForNextStep(const Ref<uiEvent>& ev);
  virtual void installQuestion(const Ref<uiEvent>& ev, const Ref<questContext>& q);
  // The verdict (clamped to 0..2) of the question on show; nothing without one.
  virtual void setEvaluation(Integer verdict);
  // One frame of the running slide; false once it is over.
  virtual bool animate(const Ref<uiEvent>& ev);
  virtual void startAnim(Integer frames, const String& how);
  virtual void phase_1_AfficherLesIndexPossible(const Ref<uiEvent>& ev);
  virtual void phase_2_ChoixDeLUsager(const Ref<uiEvent>& ev);
  virtual void phase_3_AfficherLaQuetion(const Ref<uiEvent>& ev);
  virtual void phase_4_EssaiDeLUsager(const Ref<uiEvent>& ev);
  virtual void phase_5_AfficherLaReponse(const Ref<uiEvent>& ev);
  virtual void phase_6_VerdictDeLUsager(const Ref<uiEvent>& ev);
  virtual void phase_7_PreparerLaQuestionSuivante(const Ref<uiEvent>& ev);
  virtual void phase_0_introduction(const Ref<uiEvent>& ev);
  // The next phase (0 after 8); the focused editor loses the focus.
  virtual void avancePhase(const Ref<uiEvent>& ev);
  virtual void phase_8_AfficherLeScore(const Ref<uiEvent>& ev);
  // OK or a command of the field: the number of questions read in phase 2, then the confirmation.
  virtual void actionField(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command);

  // --- Drawing and panel (trovGameMasterView_draw.cpp)
  // The panel on the chrome surface, in pixels.
  virtual void drawPanel(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  // The top of the panel's strip at that surface height: the window's tips keep above it, clear of the
  // message and the verdict buttons.
  Integer bottomPanelTop(Integer canvasHeight) override;
  // The cover over the answer and its red frame, in the question page's world.
  virtual void drawHiding(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, bool shown);
  virtual void drawScore(const Ref<uiEvent>& ev, const Ref<bGraphics>& view);
  // The index lines with their hit areas; keeps actualMaxQ.
  virtual void drawChoices(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  // The pointing finger over an index line, the arrow elsewhere.
  virtual void mouseAjustCursor(const Ref<uiEvent>& ev);
  // The named colours, the panel, its buttons, its field and the verdict buttons.
  virtual void constructAllPanels();
  virtual void adjustPanelField(Integer x, Integer y, Integer width, Integer height);
  // The named colour; black for a name never set.
  virtual Color COUL(const String& name);
  virtual void setCOUL(const String& name, Color colour);

  // The score's percentage for the verdict counts over n questions, rounded half away from zero; 0 for no
  // question.
  static Integer scorePercent(const std::array<Integer, 3>& totals, Integer n);

 private:
  // The top of the panel's message (of the verdict buttons while they show) at that surface height.
  Integer messageY(Integer gh) const;

  // The question page as the quiz found it: the quiz shows the asked object in front and nothing
  // selected, and gives the page its order and selection back once the question goes, so that the quiz
  // changes no page.
  struct pageAsFound {
    Ref<trovView> page;
    std::vector<Ref<uiSprite>> order;
    // The layers of a layered content, each in its own order.
    std::vector<std::vector<Ref<uiSprite>>> layers;
    std::vector<Ref<uiSprite>> selection;
  };
  pageAsFound found_;
  // No question on show any more; its page as it was found.
  void dropQuestion();
};
