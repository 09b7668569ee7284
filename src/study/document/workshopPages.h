#pragma once
// The makers of the writing workshop's pages, which the workshop registers at start-up under each page's
// view code ("zon6" the writing-process checklist, "zon5" the manuscript, ...), so that the workshop
// document's linking makes its pages without knowing their folders.

#include <functional>

#include "platform/Object.h"

class ddID;
class qelView;

namespace workshopPages {

// Makes the page on the record the identifier names, with that page's own constructor arguments.
using pageMaker = std::function<Ref<qelView>(const Ref<ddID>& id)>;

// A second maker for the same code (codes match without regard to case) takes the place of the first.
void registerPage(const String& viewCode, pageMaker maker);
// Nil, and nothing else done, when no maker has the code.
Ref<qelView> newPage(const String& viewCode, const Ref<ddID>& id);

}  // namespace workshopPages
