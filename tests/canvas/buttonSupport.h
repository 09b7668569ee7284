#pragma once
// A picture library of plain pictures for the widget tests, and a responder that records its clicks.

#include "canvas/uiButton.h"
#include "canvasSupport.h"
#include "foundation/bBitmap.h"
#include "foundation/generalUtils.h"
#include "platform/Dictionary.h"
#include "platform/Picture.h"
#include "support/testSupport.h"

namespace canvasTest {

// The library holds only what a test puts in; the previous library comes back afterwards.
class PictureLibrary {
 public:
  PictureLibrary() : keep_(generalUtils::appLibrary, make<Dictionary>()) {}
  // An opaque picture of one colour under the name.
  Ref<bBitmap> add(const String& name, Integer w, Integer h, Color c = Color(0x808080)) {
    auto pic = Picture::create(w, h, 32);
    pic->Graphics()->setForeColor(c);
    pic->Graphics()->FillRect(0, 0, w, h);
    auto entry = make<bBitmap>();
    entry->setBitmap(pic);
    generalUtils::appLibrary->setValue(name, entry);
    return entry;
  }

 private:
  testSupport::Restore<Ref<Dictionary>> keep_;
};

// What reached the responder: the sender and the command of each action.
class Responder : public uiSprite {
 public:
  struct Call {
    Ref<uiSprite> sender;
    Variant command;
    Integer senderState;
  };
  std::vector<Call> calls;
  void action(const Ref<uiEvent>&, const Ref<uiSprite>& sender, const Variant& command) override {
    auto button = cast<uiButton>(sender);
    calls.push_back({sender, command, button ? button->state : -1});
  }
};

// A canvas whose interface layer shows the given sprites, drawn once.
struct WidgetStage : public Stage {
  explicit WidgetStage(std::initializer_list<Ref<uiSprite>> sprites) {
    chrome = make<Root>("interface", &log);
    list = make<uiList>();
    for (const auto& s : sprites) list->add(s);
    chrome->setSpriteVisible(list);
    canvas->theInterface = chrome;
    redraw();
  }
  Log log;
  Ref<Root> chrome;
  Ref<uiList> list;
};

}  // namespace canvasTest
