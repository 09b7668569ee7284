/*
 * Runs a toolbar button whose press opens a menu and whose chosen item acts like a typed authoring
 * key. create builds the menu from the table of texts and keys. draw records the view's offset,
 * which mouseDown needs to place the menu. popupSelect then passes the key to authoringKeys and
 * undoes the tool and state changes mouseDown made.
 */
#include "tools/buttons/btnMenuSpecialEditor.h"

#include "canvas/theTools.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "platform/FolderItem.h"
#include "tools/buttons/authoringKeys.h"

namespace {
// Empty texts are separators.
const std::pair<const char*, const char*> kItems[] = {
    {"Super Edit Mode", "0"},
    {"", ""},
    {"Document is KnowledgeBase", "m"},
    {"Document is normal project", "n"},
    {"", ""},
    {"Object..Don't Question! :-)", "c"},
    {"", ""},
    {"Editor..Don't change", "2"},
    {"Field...Don't Show Label", "3"},
    {"Field...Don't change (label+value)", "1"},
    {"Field...HIDE completly", "5"},
    {"Field...Label Horiz/Verti", "6"},
    {"", ""},
    {"FieldLook -- Ligne dessus", "!"},
    {"FieldLook -- Fond pale", "@"},
    {"FieldLook -- Encadré Total", "#"},
    {"FieldLook -- Encadré Valeur", "$"},
    {"FieldLook -- NONE", ")"},
    {"", ""},
    {"ExplicText -- Edit", "e"},
    {"ExplicText -- Save", "x"},
};
}  // namespace

btnMenuSpecialEditor::btnMenuSpecialEditor(const Ref<rollOverDisplayAble>& display)
    : btnTool(nullptr, "tool", "ico STYLE", false, false, nullptr, display,
              generalUtils::MU("ro SpecialEditModes")) {}

Ref<btnMenuSpecialEditor> btnMenuSpecialEditor::create(const Ref<rollOverDisplayAble>& display) {
  auto b = make<btnMenuSpecialEditor>(display);
  // The button is its own responder; resp is a weak reference, so this does not keep it alive.
  b->resp = b;
  b->menu = make<menuAnchor>(b);
  b->menuItemStyle = make<someParams>();
  b->menuItemStyle->setValue("font", String("Verdana"));
  b->menuItemStyle->setValue("size", Integer(13));
  b->menuItemStyle->setValue("bold", true);
  b->menuItemStyle->setValue("interln", Integer(6));
  b->menu->addStart(b->menuItemStyle, true);
  for (const auto& [text, key] : kItems) {
    if (*text == '\0')
      b->menu->addSeparator();
    else
      b->menu->addSimple(nullptr, text, key);
  }
  // Comes after the last item so that the bounds take in the whole list.
  b->menu->recalcBounds();
  return b;
}

bool btnMenuSpecialEditor::wanted() {
  return SpecialFolder::ApplicationFolder()->Child("se.ok")->Exists();
}

void btnMenuSpecialEditor::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                const Ref<bGraphics>& finder) {
  Ref<bGContext> ctx = view ? view->Context() : nullptr;
  // Stored because a press brings no graphics context; a draw without a view or context sets it
  // back to 0.
  keepCtxX = ctx ? ctx->sx : 0;
  btnTool::draw(ev, view, finder);
}

bool btnMenuSpecialEditor::mouseDown(const Ref<uiEvent>& ev) {
  if (!btnTool::mouseDown(ev)) return false;
  // Released at once: the button does not stay pressed while its menu is open.
  btnTool::mouseUp(ev, ev);
  // Paired with temporaryBack in popupSelect: a new way out of the open menu has to restore both
  // the tool and state.
  theTools::temporaryNone();
  state = 1;
  // With an offset of 30 and the button at (100, 5) the menu opens at (126, 15); only x takes an
  // offset.
  return popupShow(ev, double(keepCtxX + loc->xi() - 4), double(loc->yi() + 10));
}

// Only traces, since a choice arrives through popupSelect.
void btnMenuSpecialEditor::action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant&) {
  trace::put("Error... should not happen ...NO--no!!");
}

bool btnMenuSpecialEditor::popupShow(const Ref<uiEvent>& ev, double x, double y) {
  return menu && menu->popupShow(ev, x, y);
}

void btnMenuSpecialEditor::popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>&,
                                       const Ref<menuPopupable>& item) {
  // An item that is no menuPopupText sends no key, but the restoring steps below run in both
  // cases.
  if (Ref<menuPopupText> text = cast<menuPopupText>(item)) {
    trace::put(" menu special editor ---> " + text->myText + "  key=[" + text->myKey + "]");
    // Choosing "Document is KnowledgeBase" sends "m", the key paired with it in the table.
    authoringKeys::keyDown(ev, text->myKey);
  } else {
    trace::put(" menu special editor .... [rien choisi??]");
  }
  theTools::temporaryBack();
  state = 0;
  mustRedraw(ev, 0);
}
