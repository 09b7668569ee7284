#include "study/pages/trovView.h"

#include <unordered_set>

#include "foundation/bDate.h"
#include "foundation/generalUtils.h"
#include "foundation/progress.h"
#include "foundation/trace.h"
#include "framework/objects/qelObject.h"
#include "graphics/lowASCII.h"
#include "platform/Date.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "store/pPlainString.h"
#include "study/document/globTROV.h"
#include "study/records/globPlix.h"

namespace {
// The text stored under the key, or a new one of the default text stored there. A value of another kind
// under the key (a damaged file) is replaced, so the page always holds the object that the save writes.
Ref<pPlainString> boundText(ddStuff& bag, const String& key, const String& defaultText) {
  if (auto stored = bag.at(key, make<pPlainString>(defaultText)).objectAs<pPlainString>()) return stored;
  trace::put("trovView: the value under \"" + key + "\" is not a text; the default replaces it");
  auto fresh = make<pPlainString>(defaultText);
  bag.setAt(key, fresh);
  return fresh;
}
}  // namespace

void trovView::drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  plixView::drawVisible(ev, view, finder);
  globTROV::drawTheDontQuestionMarks(ev, selfRef(this), view);
}

void trovView::loadContent() {
  backgroundColor = globPlix::tableColor;
  // A step of the opening's progress; a page built later, while a print's box shows its count, adds none.
  if (!content().buildingLate()) progress::progressRun(-1);
  if (!content().contentID || content().contentID->uBound() < 0) return;
  Ref<ddDepot> store = privID ? privID->dd.lock() : Ref<ddDepot>();
  if (!store) return;
  Ref<qelView> self = selfRef(this);
  // One record is one object of the page: a second listing would bind a second object to it.
  std::unordered_set<Integer> seen;
  for (Integer i = 0; i <= content().contentID->uBound(); ++i) {
    bool built = false;
    if (!seen.insert(content().contentID->get(i)).second) {
      trace::put("trovView.loadContent: the content lists <" + Str(content().contentID->get(i)) +
                 "> again; the entry is skipped");
      Wait::backgroundYield();
      continue;
    }
    if (Ref<ddID> id = content().contentID->get(store, i)) {
      auto bag = make<ddStuff>();
      bag->setGather(id);
      if (auto code = bag->at("CLASS").objectAs<pClassID>()) {
        if (Ref<qelObject> obj = newAnyObject(code)) {
          obj->myView = self;
          obj->pSTUFF(bag);
          // Made just now, so the content is not searched for it.
          content().objects()->addNew(obj);
          built = true;
        }
      }
    }
    if (!built && keepsUnbuiltEntries) unbuiltEntries_.push_back(content().contentID->get(i));
    Wait::backgroundYield();
  }
  linkLoadedContent();
}

void trovView::giveDefaultContent() {
  content().onceBuilt([this] { loadDefaultContent(); });
}

void trovView::contentDeferred() {
  // The ground is drawn before the objects, which are built as they are drawn.
  backgroundColor = globPlix::tableColor;
  progress::progressRun(-1);
}

void trovView::prepareSerialize(const Ref<ddSerializable>& value) {
  plixView::prepareSerialize(value);
  if (!value || !content().contentID ||
      value.get() != static_cast<ddSerializable*>(content().contentID.get()))
    return;
  for (Integer number : unbuiltEntries_) content().contentID->append(number);
}

void trovView::ConstructName(const String& givenName) {
  String name = givenName;
  if (name.empty()) name = "Sans titre " + (privID ? privID->serializeDUMP() : String("<>"));
  if (!stuff) stuff = make<ddStuff>();
  myDefaultTitle = boundText(*stuff, "defaultTITLE", name);
  myTemplateCode = boundText(*stuff, "templateCODE", String());
  const String code = viewClassID ? viewClassID->k4 : String();
  myUntitledPrefix = generalUtils::MU(code) + " ";
  myChar = globTROV::viewkind2ascii(code);
  myDate = make<bDate>(make<Date>());
  myDateSaved = boundText(*stuff, "creationDATE", myDate->compactDate("/"));
  myDate->setDate(myDateSaved->text);
  myCheck = boundText(*stuff, "isCHECKED", lowASCII::getLowAsciiChar("chk0"));
  linkOtherViewParameters();
}

String trovView::myInsideTitle() {
  return myDefaultTitle ? myDefaultTitle->text : String();
}

String trovView::myKindTitle() {
  return myChar + myBetterTitle();
}

String trovView::myTitle() {
  return Trim(lowASCII::stripLowAscii(myInsideTitle(), 4));
}

String trovView::myCodedTitle() {
  if (myTemplateCode && !myTemplateCode->text.empty()) return myTemplateCode->text;
  return generalUtils::intoShortCode(myTitle());
}

void trovView::setCodedTitle(const String& code) {
  const String value = code.empty() ? generalUtils::intoShortCode(myTitle()) : code;
  if (!myTemplateCode) {
    if (!stuff) return;
    myTemplateCode = boundText(*stuff, "templateCODE", String());
  }
  myTemplateCode->text = value;
}

bool trovView::alsoKnownAs(const String& name) {
  return sameText(name, Str(pID())) || sameText(name, myCodedTitle()) || sameText(name, myTitle());
}

String trovView::myBetterTitle() {
  const String title = myTitle();
  // Page numbers are plain digits; a sign or a point would make "-" or "1.5" read as a number too.
  bool digits = !title.empty();
  for (char c : title)
    if (c < '0' || c > '9') digits = false;
  return digits ? myUntitledPrefix + title : title;
}

String trovView::myOfficialTitle() {
  return myChar + myTitle();
}

String trovView::exportTitle() {
  const String title = myBetterTitle();
  return title.empty() ? nameOfView() : title;
}
