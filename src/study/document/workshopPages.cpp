/*
 * Keeps four tables of maker functions, each filled by a register call and read by the matching
 * request. A request looks its maker up by key and calls it at once, so registering has to come
 * before the first request that needs it. Where no maker is found the request gives nil or does
 * nothing, and the caller gets no other sign of it.
 */
#include "study/document/workshopPages.h"

#include "canvas/btnTool.h"
#include "foundation/makerTable.h"
#include "framework/view/qelView.h"

namespace workshopPages {

namespace {
// Filled from the start-up functions, never while statics are made.
makerTable<pageMaker> pages;
makerTable<sectionTabMaker> sectionTabs;
// One row each.
makerTable<groupTabsMaker> groupTabs;
makerTable<randomDrawMaker> randomDraws;
}  // namespace

void registerPage(const String& viewCode, pageMaker maker) {
  pages.add(viewCode, std::move(maker));
}

Ref<qelView> newPage(const String& viewCode, const Ref<ddID>& id) {
  const pageMaker* maker = pages.find(viewCode);
  return maker ? (*maker)(id) : nullptr;
}

void registerSectionTab(const String& kind, sectionTabMaker maker) {
  sectionTabs.add(kind, std::move(maker));
}

Ref<btnTool> newSectionTab(const String& kind, const Ref<qelDocument>& doc, const String& code,
                           const std::vector<Integer>& pageIDs, const String& label) {
  const sectionTabMaker* maker = sectionTabs.find(kind);
  return maker ? (*maker)(doc, code, pageIDs, label) : nullptr;
}

void registerGroupTabs(groupTabsMaker maker) {
  groupTabs.add("group", std::move(maker));
}

void addGroupTabs(const std::vector<Ref<plixLiDBView>>& lists, const std::vector<String>& labelKeys) {
  // The key must be the same literal that registerGroupTabs() stores under, otherwise the lookup
  // finds nothing and the tabs are left out.
  if (const groupTabsMaker* maker = groupTabs.find("group")) (*maker)(lists, labelKeys);
}

void registerRandomDraw(randomDrawMaker maker) {
  randomDraws.add("draw", std::move(maker));
}

Ref<Object> newRandomDraw(const Ref<hazardable>& owner) {
  const randomDrawMaker* maker = randomDraws.find("draw");
  return maker ? (*maker)(owner) : nullptr;
}

}  // namespace workshopPages
