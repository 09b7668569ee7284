#pragma once
// A canvas in a window, fed through the platform control's entry points, and sprites that record what
// reaches them.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/uiCanvas.h"
#include "canvas/uiLayer.h"
#include "canvas/uiList.h"
#include "graphics/bGraphics.h"
#include "platform/Input.h"
#include "platform/Window.h"
#include "platform/testing/platformTesting.h"

namespace canvasTest {

// What reached the recording sprites, in order: "name.call".
struct Log {
  std::vector<String> calls;
  void add(const String& s) { calls.push_back(s); }
  void clear() { calls.clear(); }
  size_t count(const String& s) const { return size_t(std::count(calls.begin(), calls.end(), s)); }
  // The press calls only (down, drag, up, double, triple), without the hovering.
  std::vector<String> presses() const {
    std::vector<String> out;
    for (const String& c : calls) {
      auto dot = c.rfind('.');
      String what = dot == String::npos ? c : c.substr(dot + 1);
      if (what == "down" || what == "drag" || what == "up" || what == "double" || what == "triple")
        out.push_back(c);
    }
    return out;
  }
};

// A filled rectangle in one colour, clickable when asked; it records every call it receives.
class Box : public uiSprite {
 public:
  Box(String name, Log* log, double x, double y, double w, double h, Color colour = Color(0x3366CC))
      : name(std::move(name)), log(log), x(x), y(y), w(w), h(h), colour(colour) {}
  String name;
  Log* log;
  double x, y, w, h;
  Color colour;
  bool clickable = true;
  bool takesPress = true;
  bool takesKeys = false;
  bool takesWheel = false;
  Integer draws = 0;
  Integer frames = 0;
  Integer drags = 0;

  void draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override {
    ++draws;
    view->setForeColor(colour);
    view->fillRect(x, y, w, h, 0, false);
    if (finder && clickable) {
      finder->setFindColor(selfRef(this));
      finder->fillRect(x, y, w, h, 0, false);
    }
  }
  bool mouseDown(const Ref<uiEvent>&) override {
    log->add(name + ".down");
    return takesPress;
  }
  void mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>&) override {
    ++drags;
    log->add(name + ".drag");
  }
  void mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>&) override { log->add(name + ".up"); }
  void mouseUpDouble(const Ref<uiEvent>&, const Ref<uiEvent>&) override { log->add(name + ".double"); }
  void mouseUpTriple(const Ref<uiEvent>&, const Ref<uiEvent>&) override { log->add(name + ".triple"); }
  void mouseEnter(const Ref<uiEvent>&) override { log->add(name + ".enter"); }
  void mouseLeave(const Ref<uiEvent>&) override { log->add(name + ".leave"); }
  void mouseMove(const Ref<uiEvent>&) override { log->add(name + ".move"); }
  bool keyDown(const Ref<uiEvent>&, const String& key) override {
    log->add(name + ".key " + key);
    return takesKeys;
  }
  bool mouseWheel(const Ref<uiEvent>&, Integer, Integer) override {
    log->add(name + ".wheel");
    return takesWheel;
  }
  void nextFrame(const Ref<uiEvent>&) override {
    ++frames;
    log->add(name + ".frame");
  }
};

// A layer that records the presses, keys and frames it is offered, and names a tool.
class Root : public uiLayer {
 public:
  Root(String name, Log* log) : name(std::move(name)), log(log) {}
  String name;
  Log* log;
  bool takesPress = false;
  bool takesKeys = false;
  Ref<uiSprite> currentTool;
  bool mouseDown(const Ref<uiEvent>&) override {
    log->add(name + ".down");
    return takesPress;
  }
  void mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>&) override { log->add(name + ".drag"); }
  void mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>&) override { log->add(name + ".up"); }
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override {
    log->add(name + ".key " + key);
    return uiLayer::keyDown(ev, key) || takesKeys;
  }
  bool mouseWheel(const Ref<uiEvent>&, Integer, Integer) override {
    log->add(name + ".wheel");
    return true;
  }
  void nextFrame(const Ref<uiEvent>& ev) override {
    log->add(name + ".frame");
    uiLayer::nextFrame(ev);
  }
  Ref<uiSprite> tool(const Ref<uiEvent>&) override { return currentTool; }
};

// A plain sprite root (dialog, pop-up or roll-over tip) that draws one box and records.
class SpriteRoot : public Box {
 public:
  using Box::Box;
};

// Keys and pointer held at a known state for the guard's life.
class HeldInput {
 public:
  explicit HeldInput(const InputState& s = InputState()) { platformTesting::setInputState(s); }
  ~HeldInput() { platformTesting::useRealInputState(); }
  void set(const InputState& s) { platformTesting::setInputState(s); }
  HeldInput(const HeldInput&) = delete;
  HeldInput& operator=(const HeldInput&) = delete;
};

// A window holding one canvas of the given size, opened and painted once.
struct Stage {
  Stage(Integer w = 200, Integer h = 150) {
    window = make<Window>();
    window->setSize(w, h);
    canvas = make<uiCanvas>();
    canvas->setBounds(0, 0, w, h);
    window->addControl(canvas);
    canvas->deliverOpen();
    canvas->deliverPaint();
  }
  ~Stage() {
    if (canvas && !canvas->Closed()) canvas->cleanUpAfterClose();
  }
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // A redraw now, as a frame would do it.
  void redraw() {
    canvas->pleaseRedraw(0);
    canvas->nextFrame();
  }
  Color viewPixel(Integer x, Integer y) const {
    return canvas->bufferView->Graphics()->Pixel(Integer(x * canvas->viewRatio()),
                                                 Integer(y * canvas->viewRatio()));
  }
  Color finderPixel(Integer x, Integer y) const { return canvas->bufferFinder->Graphics()->Pixel(x, y); }
  // A click: press and release at one place.
  bool click(Integer x, Integer y) {
    bool taken = canvas->deliverMouseDown(x, y);
    canvas->deliverMouseUp(x, y);
    return taken;
  }

  Ref<Window> window;
  Ref<uiCanvas> canvas;
};

}  // namespace canvasTest
