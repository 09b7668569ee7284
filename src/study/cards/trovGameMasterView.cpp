/*
 * Runs a quiz as a machine of nine phases, stepped by nextFrame: choosing indexes and a number of
 * questions (0 to 2), a loop of question, try, answer, verdict and preparing the next (3 to 7),
 * then the score (8). Within a phase stepPhase tells how far it has come. The pupil's inputs
 * mostly just raise stepPhase, through readyForNextStep and while userIsFree, and the next frame
 * acts on it. A question is shown on its own page, which installQuestion rearranges after noting
 * its state in found_ and dropQuestion puts back.
 */
#include "study/cards/trovGameMasterView.h"

#include <algorithm>
#include <cmath>

#include "canvas/btnFantom.h"
#include "canvas/btnJumbo.h"
#include "canvas/theTools.h"
#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiField.h"
#include "foundation/bStringArray.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelListLayered.h"
#include "framework/objects/qelObject.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/cards/globGame.h"
#include "study/cards/questContext.h"
#include "study/cards/trovGamePanel.h"
#include "study/cards/trovQAview.h"
#include "study/cards/trovRecordView.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"
#include "tools/buttons/btnPlainText.h"

using generalUtils::MU;

Ref<trovGameMasterView> trovGameMasterView::create(const Ref<ddID>& id) {
  auto page = make<trovGameMasterView>();
  page->autoCentered = true;
  page->backgroundImage = uiBitmapLibrary::getAppBmpPicture("fond backGAME");
  page->namedColors = make<Dictionary>();
  page->construct(id);
  page->constructAllPanels();
  page->pseudoDialog = make<uiSprite>();
  return page;
}

// --- Entering and leaving

void trovGameMasterView::viewEntering(const Ref<uiEvent>& ev) {
  globTROV::hideAllOptionalInternalPanel(ev);
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>();
  if (canvas) {
    canvas->showDialog(pseudoDialog);
    if (Ref<uiLayer> chrome = canvas->theInterface) chrome->spriteFlotting = myPanel;
  }
  toolForce(ev, theTools::theToolSelecting);
  // The page's own strip is empty: it takes the place of the buttons of the page shown before.
  installMyButtons(ev);
  startPhase(0);
}

void trovGameMasterView::viewLeaving(const Ref<uiEvent>& ev) {
  // Done before the canvas is looked for, so that the question's page gets its order and selection
  // back even when the event has no stage.
  dropQuestion();
  questions.clear();
  indexes.clear();
  evalTotal = {0, 0, 0};
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>();
  if (!canvas) return;
  canvas->theDialog = nullptr;
  // The floating place is emptied only while it still holds this page's panel; another sprite put
  // there since stays.
  if (Ref<uiLayer> chrome = canvas->theInterface; chrome && chrome->spriteFlotting == myPanel)
    chrome->spriteFlotting = nullptr;
}

Integer trovGameMasterView::viewIDfromName(const bStringArray& path) {
  return sameText(Right(path.at(0), 4), "TEST") ? pID() : 0;
}

// --- Frames and phases

void trovGameMasterView::nextFrame(const Ref<uiEvent>& ev) {
  // Both permissions last until the next frame: a phase that waits for the pupil has to grant them
  // again on each call, and any other phase refuses input by doing nothing.
  evaluationTime = false;
  userIsFree = false;
  switch (phase) {
    case 0:
      phase_0_introduction(ev);
      break;
    case 1:
      phase_1_AfficherLesIndexPossible(ev);
      break;
    case 2:
      phase_2_ChoixDeLUsager(ev);
      break;
    case 3:
      phase_3_AfficherLaQuetion(ev);
      break;
    case 4:
      phase_4_EssaiDeLUsager(ev);
      break;
    case 5:
      phase_5_AfficherLaReponse(ev);
      break;
    case 6:
      phase_6_VerdictDeLUsager(ev);
      break;
    case 7:
      phase_7_PreparerLaQuestionSuivante(ev);
      break;
    default:
      phase_8_AfficherLeScore(ev);
      break;
  }
}

void trovGameMasterView::avancePhase(const Ref<uiEvent>& ev) {
  // After the score the quiz wraps round to the introduction. The step goes back to 0 with each
  // change of phase, since every phase reads it from there.
  phase = phase >= 8 ? 0 : phase + 1;
  stepPhase = 0;
  userIsFree = false;
  if (phase == 0) dropQuestion();
  // The field takes a number of questions in digits while it asks for one, and any answer after.
  if (panelField) panelField->digitsOnly = phase == 2;
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>())
    canvas->activateEditor(ev, nullptr, false);
}

// The jump to any phase, where avancePhase goes to the next one. It gives the question's page back
// whatever the phase, so a quiz stopped halfway leaves no page rearranged.
void trovGameMasterView::startPhase(Integer p) {
  phase = std::clamp<Integer>(p, 0, 8);
  stepPhase = 0;
  userIsFree = false;
  dropQuestion();
  if (panelField) panelField->digitsOnly = phase == 2;
}

void trovGameMasterView::phase_0_introduction(const Ref<uiEvent>& ev) {
  currentShow = "intro";
  dropQuestion();
  avancePhase(ev);
}

void trovGameMasterView::phase_1_AfficherLesIndexPossible(const Ref<uiEvent>& ev) {
  if (stepPhase != 0) return;
  initChoices(ev);
  panelMessage = MU("xptx_userNbQ");
  currentShow = "choix";
  avancePhase(ev);
  mustRedraw(ev, 0);
}

// Step 0 proposes the highest number, step 1 waits, and the step raised by actionField builds the
// quiz from the indexes still chosen.
void trovGameMasterView::phase_2_ChoixDeLUsager(const Ref<uiEvent>& ev) {
  if (stepPhase == 0) {
    panelField->changeSrcData(Str(actualMaxQ));
    panelField->selectAll(ev);
    stepPhase = 1;
    mustRedraw(ev, 0);
  } else if (stepPhase == 1) {
    userIsFree = true;
  } else {
    userIsFree = false;
    initQuestions();
    // No question in the chosen indexes gives -1. Going back to step 0 fills the field again and
    // lets the pupil choose otherwise.
    if (maxQuestion < 0) {
      stepPhase = 0;
      trace::beepError();
    } else {
      avancePhase(ev);
      mustRedraw(ev, 0);
    }
  }
}

void trovGameMasterView::phase_3_AfficherLaQuetion(const Ref<uiEvent>& ev) {
  if (stepPhase == 0) {
    currentShow = "question";
    panelMessage = MU("xptx_userTry");
    for (size_t k = 1; k <= 3; ++k) {
      if (!verdicts[k]) continue;
      verdicts[k]->state = 0;
      verdicts[k]->inactif = false;
    }
    showAnswer = false;
    if (curQuestion >= 0 && size_t(curQuestion) < questions.size())
      installQuestion(ev, questions[size_t(curQuestion)]);
    // From here on curQuestion is the place of the next question, no longer of the one shown;
    // phase 7 counts on this to know whether one is left.
    ++curQuestion;
    stepPhase = 1;
    mustRedraw(ev, 0);
    startAnim(6, "wipeIn");
  } else if (stepPhase == 1) {
    if (!animate(ev)) {
      stepPhase = 2;
      hideBlinking = 0;
      hiddenForBlink = false;
    }
  } else {
    avancePhase(ev);
    panelField->changeSrcData("");
    panelField->selectClear(ev);
  }
}

void trovGameMasterView::phase_4_EssaiDeLUsager(const Ref<uiEvent>& ev) {
  // Three frames count up and the fourth toggles, so the blinking part changes every four frames
  // while the pupil thinks.
  if (hideBlinking < 3) {
    ++hideBlinking;
  } else {
    hiddenForBlink = !hiddenForBlink;
    hideBlinking = 0;
    mustRedraw(ev, 1);
  }
  userIsFree = true;
  // The step is tested after the permission is given, so the frame that moves on has it taken back
  // by avancePhase.
  if (stepPhase > 0) avancePhase(ev);
}

void trovGameMasterView::phase_5_AfficherLaReponse(const Ref<uiEvent>& ev) {
  showAnswer = true;
  currentShow = "reponse";
  mustRedraw(ev, 0);
  avancePhase(ev);
}

void trovGameMasterView::phase_6_VerdictDeLUsager(const Ref<uiEvent>& ev) {
  evaluationTime = true;
  userIsFree = true;
  if (stepPhase > 0) {
    avancePhase(ev);
    // avancePhase clears userIsFree but leaves this flag alone, so it is cleared here for the
    // number keys to stop giving verdicts at once.
    evaluationTime = false;
  }
}

void trovGameMasterView::phase_7_PreparerLaQuestionSuivante(const Ref<uiEvent>& ev) {
  if (stepPhase == 0) {
    stepPhase = 1;
    mustRedraw(ev, 0);
    startAnim(4, "wipeOut");
  } else if (stepPhase == 1) {
    if (!animate(ev)) {
      // The question is kept until the wipe has ended; only then does its page take its former
      // order back.
      dropQuestion();
      showAnswer = false;
      stepPhase = 2;
    }
  } else {
    // maxQuestion is the last place to ask and curQuestion the next one. With two questions
    // maxQuestion is 1: after the first, curQuestion is 1 and phase 3 starts again; after the
    // second it is 2 and the score follows.
    if (maxQuestion < curQuestion)
      avancePhase(ev);
    else
      startPhase(3);
    mustRedraw(ev, 0);
  }
}

// The score is asked to be drawn at step 0, and input is accepted only from step 2. The pupil's
// input then makes it 3, which starts a new quiz.
void trovGameMasterView::phase_8_AfficherLeScore(const Ref<uiEvent>& ev) {
  if (stepPhase == 0) {
    stepPhase = 1;
    currentShow = "score";
    mustRedraw(ev, 0);
  } else if (stepPhase == 1) {
    stepPhase = 2;
  } else if (stepPhase == 2) {
    userIsFree = true;
  } else {
    startPhase(0);
    mustRedraw(ev, 0);
  }
}

void trovGameMasterView::startAnim(Integer frames, const String& how) {
  animMax = frames;
  animation = frames;
  animHow = how;
}

bool trovGameMasterView::animate(const Ref<uiEvent>& ev) {
  mustRedraw(ev, 0);
  --animation;
  // Counted down before the test: an animation of 6 answers true six times, with 5 down to 0 left,
  // and false on the seventh call.
  return animation >= 0;
}

// --- A new quiz and its questions

void trovGameMasterView::initChoices(const Ref<uiEvent>& ev) {
  evalTotal = {0, 0, 0};
  globGame::listOfIndexes(ev, indexes);
  // Every index is listed here for the counts shown beside the choices; initQuestions fills
  // questions anew from the chosen ones.
  globGame::listOfQuestions(indexes, pagesByIndex, questByIndex, questions);
  const size_t n = indexes.size();
  indexTitle.resize(n);
  indexMessPg.resize(n);
  indexMessQu.resize(n);
  indexChosen.resize(n);
  indexCheck.resize(n);
  const String pages = MU("pgTotal");
  const String counted = MU("quTotal");
  for (size_t i = 0; i < n; ++i) {
    indexTitle[i] = " " + indexes[i]->myKindTitle();
    indexMessPg[i] = pages + Str(pagesByIndex[i]);
    indexMessQu[i] = counted + Str(questByIndex[i]);
    indexChosen[i] = true;
    // A catcher made for an earlier quiz is kept, as it stands for a place in the list and not for
    // a given index.
    if (!indexCheck[i]) indexCheck[i] = make<btnFantom>(selfRef(this), Integer(i));
    Wait::backgroundYield();
  }
}

void trovGameMasterView::initQuestions() {
  std::vector<Ref<trovGroupView>> chosen;
  for (size_t i = 0; i < indexes.size(); ++i)
    if (i < indexChosen.size() && indexChosen[i]) chosen.push_back(indexes[i]);
  std::vector<Integer> pages;
  std::vector<Integer> counted;
  globGame::listOfQuestions(chosen, pages, counted, questions);
  if (askedMaxQ < 1) askedMaxQ = 1;
  globGame::shakeTheListWithStyle(questions);
  dropQuestion();
  curQuestion = 0;
  // The last place to ask, bounded by the list: 10 asked with 4 questions gives 3, and an empty
  // list gives -1, which phase 2 takes as nothing to ask.
  maxQuestion = std::min<Integer>(askedMaxQ - 1, Integer(questions.size()) - 1);
}

void trovGameMasterView::installQuestion(const Ref<uiEvent>& ev, const Ref<questContext>& q) {
  // The former page is put back before anything is noted: when the next question is on the same
  // page, found_ would otherwise record the rearranged order as the original.
  dropQuestion();
  laQuestion = q;
  if (!q || !q->view) return;
  // A question read from its page's records finds its object on the page, built now.
  q->bind();
  Ref<trovView> page = q->view;
  page->recalcBounds();
  Ref<bRect> r = page->getBounds();
  // Order, layers and selection are copied before orderToFrontInList and selectClear change them.
  // Until the page is set here, dropQuestion has nothing to put back.
  found_.page = page;
  if (const Ref<qelList>& objects = page->content().objects()) {
    found_.order = objects->spList;
    if (auto layered = cast<qelListLayered>(objects))
      for (const Ref<uiList>& layer : layered->privLayer)
        found_.layers.push_back(layer ? layer->spList : std::vector<Ref<uiSprite>>());
  }
  found_.selection = page->content().selection->spList;
  // A plain record card keeps its fields' order; on any other page the asked object comes to the front.
  const bool plainCard = isA<trovRecordView>(page) && !isA<trovQAview>(page);
  if (Ref<qelObject> top = page->respConcerned(q->obj); top && !plainCard && page->content().objects())
    page->content().objects()->orderToFrontInList(top);
  page->selectClear(ev);
  if (!ctx) ctx = make<bGContext>();
  // Whole parts, toward zero, as the page's offsets are whole pixels.
  auto whole = [](double v) { return Integer(std::trunc(v)); };
  // Centred when it fits; a wider (taller) page shows from its left (top) edge rather than cut at both.
  ctx->sx = r->w() > width ? whole(-r->x()) : whole(whole((width - r->w()) / 2) - r->x());
  // With a height of 600, a page 401 high at y 10 gets 99 - 10 = 89; one 700 high gets -10, which
  // brings its top to 0.
  ctx->sy = r->h() > height ? whole(-r->y()) : whole(whole((height - r->h()) / 2) - r->y());
  if (!animStartLoc) animStartLoc = make<bGContext>();
  animStartLoc->becomes(ctx);
}

namespace {
// Whether the two lists hold the same sprites, whatever their order.
bool sameMembers(const std::vector<Ref<uiSprite>>& a, const std::vector<Ref<uiSprite>>& b) {
  if (a.size() != b.size()) return false;
  auto sorted = [](const std::vector<Ref<uiSprite>>& list) {
    std::vector<const uiSprite*> out;
    out.reserve(list.size());
    for (const Ref<uiSprite>& s : list) out.push_back(s.get());
    std::sort(out.begin(), out.end());
    return out;
  };
  // Sorted by address, repeats count too: a, a, b and a, b, b have the same size but are not the
  // same members.
  return sorted(a) == sorted(b);
}

// The list takes the order back when it holds the same sprites still (an undo from the menu may have
// changed the page meanwhile: it is then left as it stands).
void orderBack(std::vector<Ref<uiSprite>>& list, const std::vector<Ref<uiSprite>>& order) {
  if (list != order && sameMembers(list, order)) list = order;
}
}  // namespace

void trovGameMasterView::dropQuestion() {
  laQuestion = nullptr;
  // The notes are taken out and emptied before the page is touched, so calling this again, as
  // several phases do, finds no page and changes nothing.
  pageAsFound found = std::move(found_);
  found_ = pageAsFound();
  if (!found.page) return;
  pageContent& content = found.page->content();
  if (const Ref<qelList>& objects = content.objects()) {
    orderBack(objects->spList, found.order);
    if (auto layered = cast<qelListLayered>(objects))
      for (size_t i = 0; i < layered->privLayer.size() && i < found.layers.size(); ++i)
        if (layered->privLayer[i]) orderBack(layered->privLayer[i]->spList, found.layers[i]);
  }
  // The selection comes back unless the page has one again.
  if (!found.selection.empty() && content.selection->uBound() < 0) {
    // The noted sprites go into a list of their own, handed to the page as its whole selection.
    auto kept = make<qelList>();
    kept->spList = std::move(found.selection);
    found.page->selectReplace(kept);
  }
}

// --- The pupil's inputs

void trovGameMasterView::readyForNextStep(const Ref<uiEvent>&) {
  // Only the step changes here; the phase sees it at its next frame. Input while the quiz is busy
  // is refused with a beep.
  if (userIsFree)
    ++stepPhase;
  else
    trace::beepError();
}

bool trovGameMasterView::mouseDown(const Ref<uiEvent>& ev) {
  Ref<uiSprite> hit = ev ? ev->sp : Ref<uiSprite>();
  if (hit && hit.get() != static_cast<uiSprite*>(this))
    action(ev, hit, Variant());
  else
    trace::beepError();
  return true;
}

void trovGameMasterView::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  if (auto catcher = cast<btnFantom>(sender)) {
    auto at = std::find(indexCheck.begin(), indexCheck.end(), catcher);
    if (at != indexCheck.end()) {
      const size_t i = size_t(at - indexCheck.begin());
      // The choice counts when initQuestions runs, at the end of phase 2; toggling it later leaves
      // the running quiz as it is.
      if (i < indexChosen.size()) indexChosen[i] = !indexChosen[i];
      mustRedraw(ev, 0);
    }
    return;
  }
  if (auto button = cast<btnJumbo>(sender)) {
    // The first button ends a running quiz at its score (phases 3 to 7) and starts a new one from
    // the score. Before phase 3 it only redraws.
    if (button == troisBtns[0]) {
      if (phase == 8)
        startPhase(0);
      else if (phase >= 3)
        startPhase(8);
      mustRedraw(ev, 0);
    } else if (button == troisBtns[1]) {
      actionField(ev, sender, command);
    }
    return;
  }
  if (auto verdict = cast<btnPlainText>(sender)) {
    // Button codes count from 1, verdicts from 0.
    setEvaluation(verdict->code - 1);
    readyForNextStep(ev);
    return;
  }
  if (cast<uiTextEditor>(sender)) {
    if (!command.stringValue().empty()) actionField(ev, sender, command);
    return;
  }
  trace::put("trovGameMasterView.action: a sender the quiz does not know, " + command.stringValue());
}

void trovGameMasterView::actionField(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  if (phase == 2) {
    // Digits only (the field takes no other key); fewer than one, an emptied field too, is one question.
    // Other text is told, and the pupil types again.
    const String typedText = Trim(panelField->text());
    const bool digits = typedText.find_first_not_of("0123456789") == String::npos;
    // Kept as a double so that a long row of digits cannot overflow before it is clamped. With 12
    // questions, "30" becomes 12, an empty field 1, and "4a" gives 0, which is refused below.
    const double typed = digits ? std::max(1.0, Val(typedText)) : 0;
    if (actualMaxQ < 1 || !(typed >= 1)) {
      panelMessage = actualMaxQ < 1 ? MU("xptx_noQuestion") : MU("xptx_userNbQbad") + Str(actualMaxQ);
      trace::beepError();
      panelField->selectAll(ev);
      mustRedraw(ev, 0);
      return;
    }
    panelMessage = MU("xptx_userNbQ");
    // Beyond the questions there are, or the Integer range, it is clamped.
    const Integer n = typed <= double(actualMaxQ) ? Integer(typed) : actualMaxQ;
    panelField->changeSrcData(Str(n));
    askedMaxQ = n;
  }
  readyForNextStep(ev);
}

bool trovGameMasterView::keyDown48to57numbers(const Ref<uiEvent>& ev, const String&, Integer code) {
  if (!userIsFree || !evaluationTime) return false;
  // 49 is the code of the key "1", so keys 1 to 3 give verdicts 0 to 2; setEvaluation clamps the
  // rest, 0 to the first verdict and 4 to 9 to the last.
  setEvaluation(code - 49);
  readyForNextStep(ev);
  return true;
}

void trovGameMasterView::setEvaluation(Integer verdict) {
  if (!laQuestion) return;
  // The clamp also keeps the verdict within the three totals it indexes.
  const Integer v = std::clamp<Integer>(verdict, 0, 2);
  laQuestion->score = v;
  ++evalTotal[size_t(v)];
}
