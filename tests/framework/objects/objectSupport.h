#pragma once
// Page objects of the framework tests: a kind with bounds, an editor and a drawing log, a kind that
// takes text styles, and a canvas whose world layer is a page view.

#include <vector>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiEditor.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "platform/Strings.h"

namespace objectTest {

// A kind with a location, optional bounds and editor, that logs its drawing and bound recalculations.
class Thing : public qelObject {
 public:
  explicit Thing(const String& n = "", Integer cat = 0, std::vector<String>* drawLog = nullptr)
      : name(n), log(drawLog) {
    category = cat;
  }
  String name;
  std::vector<String>* log;
  Ref<bRect> bounds;
  Ref<uiEditor> editor;
  Integer recalcs = 0;

  void draw(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&) override {
    if (log) log->push_back(name);
  }
  Ref<bRect> getBounds() override { return bounds; }
  Ref<uiEditor> hasEditor() override { return editor; }
  void recalcBounds() override { ++recalcs; }
};

inline Ref<Thing> thing(const String& name, Integer cat = 0, std::vector<String>* log = nullptr) {
  return make<Thing>(name, cat, log);
}

// A kind that keeps the three text-style entries as its own style.
class Styled : public qelObject {
 public:
  Ref<someParams> own = make<someParams>();
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) override {
    qelObject::styleApply(ev, style);
    if (!style) return;
    for (const char* key : {"bold", "italic", "underline"})
      if (style->itHas(key)) own->setValue(key, style->itis);
  }
  Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) override {
    Ref<someParams> out = qelObject::styleExtract(ev, bag);
    out->merge(own);
    return out;
  }
};

// A canvas showing a page view, and an event record of that canvas.
struct PageStage {
  Ref<uiCanvas> canvas = make<uiCanvas>();
  Ref<qelView> view = make<qelView>();
  Ref<uiEvent> ev;
  PageStage() {
    canvas->theWorld = view;
    ev = make<uiEvent>(canvas);
  }
  ~PageStage() { canvas->theWorld = nullptr; }
  PageStage(const PageStage&) = delete;
  PageStage& operator=(const PageStage&) = delete;
  // Selects the object in the view, as the view does.
  void select(const Ref<qelObject>& obj) {
    view->content().selection->add(obj);
    obj->setSelected(true);
  }
};

}  // namespace objectTest
