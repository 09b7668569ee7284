#pragma once
// What the search benchmarks share: every text editor of a list of pages in the engine's order, and the
// peer that scans the same texts with QString::indexOf.
#include <QString>
#include <algorithm>
#include <vector>

#include "benchSupport.h"
#include "editing/uiTextEditor.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "study/pages/trovGroupView.h"

namespace bench {
// Every text editor the pages' objects offer, labels included, in the engine's order.
inline std::vector<Ref<uiTextEditor>> searchEditorsOf(const std::vector<Ref<qelView>>& pages) {
  std::vector<Ref<uiTextEditor>> out;
  for (const Ref<qelView>& page : pages) {
    if (auto index = cast<trovGroupView>(page)) out.push_back(Ref<uiTextEditor>(index->myTitleEditor));
    for (const Ref<uiSprite>& s : page->content().objects()->spList) {
      auto o = cast<qelObject>(s);
      if (!o) continue;
      Ref<uiEditor> previous;
      while (Ref<uiEditor> e = o->hasNextEditor(previous, true)) {
        if (e == previous) break;
        if (auto t = cast<uiTextEditor>(e)) out.push_back(t);
        previous = e;
      }
    }
  }
  return out;
}

// The peer: each text built and scanned with QString::indexOf, the same context copied for each hit.
inline size_t searchPeer(const std::vector<Ref<uiTextEditor>>& editors, const QString& find) {
  size_t hits = 0;
  for (const Ref<uiTextEditor>& e : editors) {
    const QString t = QString::fromStdString(e->text());
    qsizetype at = 0;
    while ((at = t.indexOf(find, at, Qt::CaseInsensitive)) >= 0) {
      const qsizetype start = std::max<qsizetype>(0, at - 5);
      keep(t.mid(start, at - start).toStdString());
      keep(t.mid(at, find.size()).toStdString());
      keep(t.mid(at + find.size(), 25).toStdString());
      ++hits;
      at += find.size();
    }
  }
  return hits;
}

}  // namespace bench
