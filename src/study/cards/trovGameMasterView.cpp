#include "study/cards/trovGameMasterView.h"

#include "foundation/bStringArray.h"
#include "platform/Strings.h"
#include "study/records/globPlix.h"

Ref<trovGameMasterView> trovGameMasterView::create(const Ref<ddID>& id) {
  auto page = createKind<trovGameMasterView>(id);
  page->backgroundColor = globPlix::tableColor;
  return page;
}

Integer trovGameMasterView::viewIDfromName(const bStringArray& path) {
  return sameText(Right(path.at(0), 4), "TEST") ? pID() : 0;
}
