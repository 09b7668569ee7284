#include <algorithm>
#include <array>

#include "canvas/uiBitmapLibrary.h"
#include "foundation/generalUtils.h"
#include "foundation/makerTable.h"
#include "foundation/someParams.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/qelList.h"
#include "framework/undo/undos.h"
#include "graphics/lowASCII.h"
#include "menus/menuAnchor.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"

namespace globTROV {

namespace {
// Filled from the start-up functions, never while statics are made.
makerTable<TROVviewMaker> pageKinds;

struct pageKind {
  const char* code;
  const char* glyph;
  // Whether the pupil's commands make new pages of the kind.
  bool offered;
};
// The page kinds, their glyphs' picture names and whether new pages of them are made, in the factory's
// order.
constexpr std::array<pageKind, 7> kindTable{{{"dlDG", "pageDG", true},
                                             {"dlSN", "pageTL", true},
                                             {"dlSH", "pageTL", true},
                                             {"dlSZ", "pageTL", true},
                                             {"dIRC", "pageRC", true},
                                             {"dIQA", "pageQA", true},
                                             {"anyv", "folder", true}}};

const pageKind* pageKindOf(const String& kind) {
  for (const auto& row : kindTable)
    if (sameText(row.code, kind)) return &row;
  return nullptr;
}

// The kinds of the timelines menu, in its order.
constexpr std::array<const char*, 3> timelineKinds{"dlSH", "dlSN", "dlSZ"};

struct quickButton {
  const char* command;
  const char* icon;
};
// The quick new-page buttons of an index, in their order, with their big icons.
constexpr std::array<quickButton, 6> quickButtons{{{"folder", "icoBIG newGRP"},
                                                   {"dlDG", "icoBIG newTPG"},
                                                   {"dIRC", "icoBIG newREC"},
                                                   {"dlSH", "icoBIG newSCA"},
                                                   {"dIQA", "icoBIG newQ&A"},
                                                   {"choose", "icoBIG choose"}}};

bool quickButtonOffered(const String& command) {
  if (sameText(command, "choose")) return true;
  if (sameText(command, "folder")) return isViewKindOffered("anyv");
  // The timeline button opens the menu of the timeline kinds.
  if (sameText(command, "dlSH"))
    return std::any_of(timelineKinds.begin(), timelineKinds.end(),
                       [](const char* kind) { return isViewKindOffered(kind); });
  return isViewKindOffered(command);
}

struct restriction {
  const char* group;
  std::vector<const char*> kinds;
};
const std::vector<restriction>& restrictions() {
  static const std::vector<restriction> table{
      {"tpdg", {"dIRC"}},
      {"twpg", {"dIRC"}},
      {"tslg", {"dlSH", "dlSN", "dlSZ"}},
      {"ttpg", {"dlDG"}},
      {"tfig", {"dIRC"}},
      {"tQAc", {"dIQA"}},
      {"anyv", {"anyv", "dlDG", "dIRC", "dlSH", "dlSN", "dlSZ", "dIQA"}},
  };
  return table;
}

// The page view of a page object when it is an index.
Ref<trovGroupView> indexOfEntry(const Ref<uiSprite>& entry) {
  auto o = cast<trovViewObject>(entry);
  return o ? cast<trovGroupView>(o->cocoonedView) : Ref<trovGroupView>();
}

void listTree(const Ref<qelView>& view, const Ref<qelView>& project, std::vector<Ref<qelView>>& list,
              bool includeIndexes, bool projectPerTab, Integer depth) {
  if (!view) return;
  if (auto index = cast<trovGroupView>(view)) {
    if (includeIndexes) list.push_back(view);
    if (depth >= trovGroupView::maxIndexDepth) return;
    for (const auto& entry : index->content().objects()->spList)
      if (auto o = cast<trovViewObject>(entry))
        listTree(o->cocoonedView, project, list, includeIndexes, false, depth + 1);
    return;
  }
  list.push_back(view);
  if (view == project && projectPerTab) {
    list.push_back(view);
    list.push_back(view);
  }
}
}  // namespace

void registerTROVviewKind(const String& code, TROVviewMaker maker) {
  pageKinds.add(code, std::move(maker));
}

Ref<trovView> newAnyTROVview(const Ref<ddID>& privID, const Ref<pClassID>& kind,
                             const Ref<pClassID>& groupClassID, Integer number, const String& name) {
  if (!kind) return nullptr;
  const String label = generalUtils::MU(kind->k4);
  const String title = number >= 1 ? generalUtils::fill0(number, 3) : name;
  Ref<trovView> view;
  if (sameText(kind->k4, "anyv")) {
    view = trovGroupView::create(privID, groupClassID);
  } else if (const TROVviewMaker* maker = pageKinds.find(kind->k4)) {
    view = (*maker)(privID, kind, groupClassID, label);
  }
  if (!view) return nullptr;
  view->setNameOfView(label);
  view->groupID = groupClassID ? groupClassID->asInteger() : 0;
  view->viewClassID = kind;
  view->ConstructName(title);
  return view;
}

void initGroupViewRestriction(const Ref<trovGroupView>& index) {
  if (!index) return;
  index->viewAcceptable.clear();
  if (!index->groupClassID) return;
  for (const auto& row : restrictions())
    if (sameText(row.group, index->groupClassID->k4)) {
      index->viewAcceptable.assign(row.kinds.begin(), row.kinds.end());
      return;
    }
}

String viewkind2charcode(const String& kind) {
  const pageKind* row = pageKindOf(kind);
  return row ? row->glyph : String();
}

bool isViewKindOffered(const String& kind) {
  const pageKind* row = pageKindOf(kind);
  return row && row->offered;
}

String viewkind2ascii(const String& kind) {
  const String glyph = viewkind2charcode(kind);
  return glyph.empty() ? String() : lowASCII::getLowAsciiChar(glyph);
}

bool validateTROVviewKind(const String& kind, bool refuseIndexes) {
  if (sameText(kind, "anyv")) return !refuseIndexes;
  return !kind.empty() && !viewkind2charcode(kind).empty();
}

Ref<trovGroupView> getDestinationIndexForNewPage(const Ref<uiEvent>& ev) {
  Ref<qelDocument> doc = undos::getDocument(ev);
  auto* pages = dynamic_cast<studyPagesABLE*>(doc.get());
  Ref<trovGroupView> top = pages ? pages->studyContentIndex() : Ref<trovGroupView>();
  if (!top) return nullptr;
  Ref<trovGroupView> last;
  for (const auto& entry : top->content().objects()->spList)
    if (auto index = indexOfEntry(entry)) last = index;
  return last;
}

void fillViewList(const Ref<qelDocument>& document, const Ref<qelView>& view, std::vector<Ref<qelView>>& list,
                  bool includeIndexes, bool projectPerTab) {
  auto* pages = dynamic_cast<studyPagesABLE*>(document.get());
  Ref<qelView> project = pages ? pages->studyProjectView() : Ref<qelView>();
  if (view) {
    listTree(view, project, list, includeIndexes, projectPerTab, 0);
    return;
  }
  if (!pages) return;
  listTree(project, project, list, false, projectPerTab, 0);
  listTree(pages->studyContentIndex(), project, list, includeIndexes, false, 0);
}

std::vector<String> quickNewPageCommands() {
  std::vector<String> commands;
  for (const auto& button : quickButtons)
    if (quickButtonOffered(button.command)) commands.emplace_back(button.command);
  return commands;
}

Integer quickNewPageNumber(const String& command) {
  for (size_t i = 0; i < quickButtons.size(); ++i)
    if (sameText(quickButtons[i].command, command)) return Integer(i);
  // The timeline button reports the kind chosen in its menu.
  for (const char* kind : timelineKinds)
    if (sameText(kind, command)) return 3;
  return -1;
}

Ref<Picture> getICOBIGforGroupView(Integer number) {
  const auto i = size_t(std::max(0, std::min(5, number)));
  if (PRIVicobigGroupView.size() < quickButtons.size()) PRIVicobigGroupView.resize(quickButtons.size());
  if (!PRIVicobigGroupView[i])
    PRIVicobigGroupView[i] = uiBitmapLibrary::getAppBmpPicture(quickButtons[i].icon);
  return PRIVicobigGroupView[i];
}

Ref<menuAnchor> menu3timelines() {
  if (PRIVmenu3timelines) return PRIVmenu3timelines;
  const String glyph = lowASCII::getLowAsciiChar("pageTL");
  auto style = make<someParams>();
  style->setValue("font", String("Verdana"));
  style->setValue("size", Integer(15));
  style->setValue("bold", false);
  style->setValue("interln", Integer(6));
  auto anchor = make<menuAnchor>(nullptr);
  anchor->addStart(style, true);
  for (const char* code : timelineKinds)
    if (isViewKindOffered(code)) anchor->addSimpleAsLast(glyph + generalUtils::MU(code), String(code));
  PRIVmenu3timelines = anchor;
  return anchor;
}

}  // namespace globTROV
