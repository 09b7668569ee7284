#pragma once
// The makers of the writing workshop's pages, which the workshop registers at start-up under each page's
// view code ("zon6" the writing-process checklist, "zon5" the manuscript, ...), so that the workshop
// document's linking makes its pages without knowing their folders; beside them the zone bar's section
// tabs, the tabs of a group of list pages and the random-draw dialog, which the workshop registers too.

#include <functional>
#include <vector>

#include "platform/Object.h"

class btnTool;
class ddID;
class hazardable;
class plixLiDBView;
class qelDocument;
class qelView;

namespace workshopPages {

// Makes the page on the record the identifier names, with that page's own constructor arguments.
using pageMaker = std::function<Ref<qelView>(const Ref<ddID>& id)>;

// A second maker for the same code (codes match without regard to case) takes the place of the first.
void registerPage(const String& viewCode, pageMaker maker);
// Nil, and nothing else done, when no maker has the code.
Ref<qelView> newPage(const String& viewCode, const Ref<ddID>& id);

// The zone-bar tab of a kind: "page" stands for the one page of pageIDs, "group" for a group of list
// pages (up to three identifiers, 0 for none); code names its pictures.
using sectionTabMaker = std::function<Ref<btnTool>(const Ref<qelDocument>& doc, const String& code,
                                                   const std::vector<Integer>& pageIDs, const String& label)>;
void registerSectionTab(const String& kind, sectionTabMaker maker);
// Nil when no maker has the kind.
Ref<btnTool> newSectionTab(const String& kind, const Ref<qelDocument>& doc, const String& code,
                           const std::vector<Integer>& pageIDs, const String& label);

// Gives each list page of a group the tabs of the whole group, labelled by the keys.
using groupTabsMaker =
    std::function<void(const std::vector<Ref<plixLiDBView>>& pages, const std::vector<String>& labelKeys)>;
void registerGroupTabs(groupTabsMaker maker);
// Nothing when none is registered.
void addGroupTabs(const std::vector<Ref<plixLiDBView>>& pages, const std::vector<String>& labelKeys);

// The random-draw dialog that tells its owner the card drawn.
using randomDrawMaker = std::function<Ref<Object>(const Ref<hazardable>& owner)>;
void registerRandomDraw(randomDrawMaker maker);
// Nil when none is registered.
Ref<Object> newRandomDraw(const Ref<hazardable>& owner);

}  // namespace workshopPages
