#pragma once
// What the enabling benchmarks share: a page of notes, half of them selected, spread over the window, and
// the peer: QActions enabled from a QGraphicsScene of as many rectangles, half selected, an undo stack and
// the clipboard.
#include <QAction>
#include <QClipboard>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QUndoStack>
#include <memory>
#include <random>
#include <vector>

#include "benchSupport.h"
#include "framework/objects/qelNote.h"
#include "framework/view/qelView.h"

namespace bench {
// The positions of both sides: the same generator, so the notes and the rectangles fall alike.
struct spread {
  std::mt19937 rng{11};
  std::uniform_real_distribution<double> px, py;
  spread(int w, int h) : px(0, w - 200), py(0, h - 166) {}
};

// n notes on the page, every other one selected.
inline std::vector<Ref<qelNote>> notesPage(const Ref<qelView>& view, int n, spread& at) {
  std::vector<Ref<qelNote>> notes;
  for (int i = 0; i < n; ++i) {
    notes.push_back(view->noteCreate(nullptr, at.px(at.rng), at.py(at.rng)));
    view->contentObjectInsert(notes.back(), -1);
  }
  for (int i = 0; i < n; i += 2) view->selectAdd(notes[size_t(i)]);
  return notes;
}

// The time of one enabling of `actions` QActions (the first two from the undo stack, with the undo text when
// asked, the others from the selection and the clipboard), averaged over 100.
inline double qtEnablingPeer(int w, int h, int n, int actions, bool undoText, spread& at) {
  QGraphicsScene scene(0, 0, w, h);
  for (int i = 0; i < n; ++i) {
    auto* item = scene.addRect(0, 0, 200, 166);
    item->setPos(at.px(at.rng), at.py(at.rng));
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    item->setSelected(i % 2 == 0);
  }
  QUndoStack undo;
  std::vector<std::unique_ptr<QAction>> list;
  for (int i = 0; i < actions; ++i) list.push_back(std::make_unique<QAction>());
  return seconds(
             [&] {
               for (int i = 0; i < 100; ++i) {
                 const bool some = !scene.selectedItems().isEmpty();
                 const bool clip = !QGuiApplication::clipboard()->text().isEmpty();
                 list[0]->setEnabled(undo.canUndo());
                 if (undoText) list[0]->setText("Undo " + undo.undoText());
                 list[1]->setEnabled(undo.canRedo());
                 for (int k = 2; k < actions; ++k) list[size_t(k)]->setEnabled(k == 5 ? clip : some);
               }
             },
             5) /
         100;
}
}  // namespace bench
