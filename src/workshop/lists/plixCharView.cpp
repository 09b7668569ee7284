/*
 * Supplies what the character list adds to plixLiDBView: its paper, its template record, its
 * first-draw step and its toolbar. Nearly all of it is shared rather than owned by the page. The
 * paper and the first-draw step go through workshopWiring, the template through a list in
 * globTemplates, and the toolbar through the window's interface under a fixed name. The methods
 * mostly choose between taking the shared object and building it, so a change made to such an
 * object on one page shows on the others that hold it.
 */
#include "workshop/lists/plixCharView.h"

#include "canvas/btnTool.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiList.h"
#include "foundation/bRect.h"
#include "foundation/trace.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelList.h"
#include "platform/Strings.h"
#include "study/document/workshopPages.h"
#include "study/pages/globTemplates.h"
#include "study/records/qelFldImage.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "tools/qelToolUtils.h"
#include "workshop/draw/btnMagicHat.h"
#include "workshop/lists/plixPlaceView.h"
#include "workshop/lists/plixPropView.h"
#include "workshop/workshopWiring.h"

Ref<plixCharView> plixCharView::create(const Ref<ddID>& id) {
  return createInGroup<plixCharView>(id, "zon3a");
}

void plixCharView::ConstructorInitPaper() {
  colSecondaire = generalUtils::MU("z3 rol");
  // One paper for the three kinds, whichever is made first; later pages hold the same rectangle.
  paperZone = workshopWiring::sharedCharPaper([this] {
    plixLiDBView::ConstructorInitPaper();
    return paperZone;
  });
}

void plixCharView::initTemplate() {
  takeTemplate(globTemplates::charView, {"z3newlb", "z3 desc", "z3 pho", "z3 sitper", "z3 qua", "z3 def",
                                         "z3 aim", "z3 aimpa", "z3 carpar", "z3 evepas", "z3 rol"});
}

void plixCharView::takeTemplate(std::vector<Ref<qelRecord>>& shared, const std::vector<String>& keys) {
  // A filled list is taken as it is and keys is then ignored, so each kind needs a list of its
  // own.
  if (shared.empty()) {
    // Built once a run, in the language of that moment, and shared by every page of the kind; never stored.
    auto rec = make<qelRecord>();
    shared.push_back(rec);
    for (const String& key : keys) {
      if (sameText(key, "z3 pho")) {
        Ref<qelFldImage> picture = qelFldImage::create();
        picture->prepareNew(key, styLabel, nullptr, 0, false);
        rec->content->add(picture);
        continue;
      }
      // The name and role fields are locked; the description and the geographic situation get room.
      const bool name = sameText(key, "z3newlb");
      const bool locked = name || sameText(key, "z3 rol");
      const bool tall = sameText(key, "z3 desc") || sameText(key, "z3 sitgeo");
      Ref<qelFldText> text = qelFldText::create();
      // For example, z3newlb is locked and gets the z3newNo text, z3 rol is locked with an empty
      // text, and z3 desc stays unlocked and passes 60.
      text->prepareNew(key, locked ? styLabelLocked : styLabel, name ? generalUtils::MU("z3newNo") : String(),
                       locked ? styLocked : styOthers, tall ? 60 : 0, locked);
      text->autoSearch = name;
      rec->content->add(text);
    }
  }
  // Copies the references, not the record, so the pages of a kind work on the same qelRecord.
  templates = shared;
}

void plixCharView::beforeFirstDraw(const Ref<uiEvent>& ev) {
  // The lambda captures ev by reference, so it may only run before this call returns.
  workshopWiring::onFirstCharDraw([&] { plixLiDBView::beforeFirstDraw(ev); });
}

Ref<uiSprite> plixCharView::newMagicHat(const Ref<rollOverDisplayAble>& display) {
  return make<btnMagicHat>(display);
}

// Without a stage or an interface there is nowhere to look up or keep the list, and the page
// builds a toolbar for itself alone.
bool plixCharView::createMyButtons(const Ref<uiEvent>& ev) {
  const String name = "magic rec+ fld+";
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<qelInterface> chrome = stage ? cast<qelInterface>(stage->theInterface) : nullptr;
  myButtons = chrome ? chrome->getCustomButtonsList(name) : nullptr;
  if (myButtons) {
    trace::put("plixCharView : getting common myButtons!");
    // The button is found again only by its place at the end, so NEWFIELD must stay the last one
    // added below.
    btnAddField = myButtons->spList.empty() ? nullptr : cast<btnTool>(myButtons->spList.back());
    return true;
  }
  const Ref<rollOverDisplayAble> display = winFactory::ROtoptoolDisplay;
  myButtons = make<uiList>();
  myButtons->addBlindly(newMagicHat(display));
  myButtons->addBlindly(nullptr);
  // Nil, and so a space, when the note tool is not registered.
  myButtons->addBlindly(qelToolUtils::newBtnForTool("ico NEWNOTE", qelToolUtils::theToolNotetaking, display,
                                                    generalUtils::MU("ro note")));
  auto command = [&](const String& picture, const String& tip) {
    auto b = make<btnTool>(nullptr, "tool", picture, false, false, nullptr, display, generalUtils::MU(tip));
    myButtons->addBlindly(b);
    return b;
  };
  command("ico NEWRECORD", "ro rec");
  btnAddField = command("ico NEWFIELD", "ro fld");
  if (chrome) chrome->setCustomButtonsList(name, myButtons);
  return true;
}
