// The page view's undo dispatch: each record kind of the page goes to its applier; and the reversals of a
// resize and of a style change.

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "canvas/uiCanvas.h"
#include "editing/bEContext.h"
#include "editing/uiTextEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelObject.h"
#include "framework/undo/undoDrag.h"
#include "framework/undo/undoInsert.h"
#include "framework/undo/undoStyle.h"
#include "framework/undo/undoTextEdit.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "framework/view/resizABLE.h"
#include "framework/view/undoProp.h"
#include "framework/view/undoResize.h"
#include "platform/Strings.h"
#include "text/paragObj.h"
#include "text/paragraphsGivenBack.h"
#include "text/textPresenter.h"

using generalUtils::MU;

namespace {
// A part of a style change is reversed where the change's own record has brought the window back already:
// it keeps only the caret of its editor when that editor is the one typed in, so that many parts do not
// each put the page, its scroll and its whole selection back once more.
void qelViewLeavePlaceToStyle(const Ref<undoContext>& part) {
  auto record = cast<undoQEL>(part);
  if (!record) return;
  record->holdPlaceAgain();
  record->sel = nullptr;
  record->ctx = nullptr;
  Ref<undoABLE> owner = record->undoResp.lock();
  const Ref<bEContext>& caret = record->editCtx;
  if (caret && caret->ed && owner && dynamic_cast<undoABLE*>(caret->ed.get()) == owner.get()) return;
  record->editCtx = nullptr;
  record->viewID = 0;
}

// A text that a part gave back holds the paragraphs of that part's snapshot themselves: the part takes a
// copy before the styles restyle the text, so that it still holds what it gave back.
void qelViewDetachSnapshot(const Ref<undoContext>& part) {
  auto edit = cast<undoTextEdit>(part);
  if (!edit || !edit->added || !edit->added->batardStyleObject) return;
  auto copy = make<textObj>();
  copy->batardStyleObject = true;
  copy->chops.reserve(edit->added->chops.size());
  for (const Ref<paragObj>& p : edit->added->chops) copy->chops.push_back(p ? p->duplicate() : nullptr);
  edit->added = copy;
}

// For each part, the text it gives back whole, else nil: a restyle's record whose snapshot holds every
// paragraph of its editor's text, when that editor is not typed in, is the only record of its text, and
// its object's former style keeps the text's minimum height. The style of the object cannot change such a
// text any more than the record does.
std::vector<Ref<textObj>> qelViewTextsGivenBack(const std::vector<Ref<undoContext>>& parts,
                                                const someParams& objStyles) {
  std::vector<Ref<textObj>> whole(parts.size());
  std::unordered_map<const uiEditor*, size_t> recordsOf;
  std::vector<const uiEditor*> editorOf(parts.size(), nullptr);
  for (size_t i = 0; i < parts.size(); ++i) {
    auto edit = cast<undoTextEdit>(parts[i]);
    Ref<undoABLE> resp = edit ? edit->undoResp.lock() : nullptr;
    auto editor = resp ? cast<uiTextEditor>(resp) : nullptr;
    if (!editor) continue;
    editorOf[i] = editor.get();
    ++recordsOf[editor.get()];
    Ref<textPresenter> text = editor->src;
    const Ref<textObj>& before = edit->deled;
    if (editor->inEdition || !text || !before || !before->batardStyleObject || text->length() == 0 ||
        before->chops.size() != text->chops.size())
      continue;
    if (!std::all_of(before->chops.begin(), before->chops.end(), [](const Ref<paragObj>& p) { return p; }))
      continue;
    Ref<uiSprite> owner = editor->resp.lock();
    auto former =
        owner ? cast<someParams>(objStyles.Lookup(Variant(owner), Variant()).objectValue()) : nullptr;
    if (!former) continue;
    if (former->HasKey("heightMinimum") &&
        former->Value("heightMinimum").integerValue() != editor->heightMinimum())
      continue;
    whole[i] = text;
  }
  for (size_t i = 0; i < parts.size(); ++i)
    if (whole[i] && recordsOf[editorOf[i]] != 1) whole[i] = nullptr;
  return whole;
}

}  // namespace

Ref<undoContext> qelView::undo(const Ref<uiEvent>& ev, const Ref<undoContext>& change) {
  auto record = cast<undoQEL>(change);
  if (!record) return nullptr;
  if (Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr) stage->activateEditor(ev, nullptr, false);
  if (auto r = cast<undoResize>(record)) return undoRSZ(ev, r);
  if (auto r = cast<undoInsert>(record)) return undoINS(ev, r);
  if (auto r = cast<undoDrag>(record)) return undoDRG(ev, r);
  if (auto r = cast<undoStyle>(record)) return undoSTY(ev, r);
  if (auto r = cast<undoProp>(record)) return undoPRP(ev, r);
  trace::put("Don't know the UNDO yet...??");
  return nullptr;
}

Ref<undoResize> qelView::undoRSZ(const Ref<uiEvent>& ev, const Ref<undoResize>& record) {
  if (!record) return nullptr;
  Ref<resizABLE> object = record->beenResized;
  if (!object) {
    trace::put("qelView.undoRSZ: the record names no object");
    return nullptr;
  }
  auto reverse = make<undoResize>(Ref<undoABLE>(selfRef(this)), object, object->getBounds());
  reverse->snapREDO(record);
  reverse->undoDescription = record->undoDescription;
  winFactory::doViewActivate(ev, record);
  object->adjustDimensions(ev, record->lastBounds);
  return reverse;
}

Ref<undoStyle> qelView::undoSTY(const Ref<uiEvent>& ev, const Ref<undoStyle>& record) {
  auto reverse = make<undoStyle>(selfRef(this));
  reverse->snapREDO(record);
  reverse->undoDescription = record->undoDescription;
  winFactory::doViewActivate(ev, record);
  const undoQEL::sharedSelection place(selfRef(this));
  const std::vector<Ref<undoContext>>& parts = record->parts;
  const std::vector<Ref<textObj>> whole = qelViewTextsGivenBack(parts, *record->objStyles);
  for (size_t i = 0; i < parts.size(); ++i)
    if (!whole[i]) qelViewDetachSnapshot(parts[i]);
  const std::vector<Variant> keys = record->objStyles->Keys();
  std::vector<Ref<styleABLE>> takers(keys.size());
  std::vector<Ref<someParams>> formers(keys.size());
  for (size_t k = 0; k < keys.size(); ++k) {
    takers[k] = cast<styleABLE>(keys[k].objectValue());
    if (!takers[k]) continue;
    formers[k] = cast<someParams>(record->objStyles->Value(keys[k]).objectValue());
    // The reverse keeps the present values of the same keys, so that redoing restores what undoing changes.
    reverse->objStyles->setValue(keys[k], Variant(takers[k]->styleExtractFor(ev, formers[k])));
  }
  // Taken in the reverse order, so that the reverse reverses them the other way round.
  std::vector<Ref<undoContext>> backs(parts.size());
  auto undoPart = [&](size_t i) {
    Ref<undoABLE> resp = parts[i] ? parts[i]->undoResp.lock() : nullptr;
    qelViewLeavePlaceToStyle(parts[i]);
    if (resp) backs[i] = resp->undo(ev, parts[i]);
  };
  // A text given back whole comes back first and is laid out once: its object's style then leaves its
  // paragraphs as they are, and lays the object out around them.
  for (size_t i = parts.size(); i-- > 0;)
    if (whole[i]) undoPart(i);
  {
    const paragraphsGivenBack::scope given(whole);
    // The texts' own records of the restyle are dropped by the history while it reverses a step.
    std::optional<uiTextEditor::recordsThrownAway> thrown;
    if (!undos::doesKeep(ev)) thrown.emplace();
    for (size_t k = 0; k < keys.size(); ++k)
      if (takers[k]) takers[k]->styleApply(ev, formers[k]);
  }
  for (size_t i = parts.size(); i-- > 0;)
    if (!whole[i]) undoPart(i);
  for (size_t i = parts.size(); i-- > 0;)
    if (backs[i]) reverse->parts.push_back(backs[i]);
  return reverse;
}
