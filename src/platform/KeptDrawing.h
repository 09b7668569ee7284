#pragma once
// A view's drawing kept from one time to the next. What is drawn on a picture between begin and end is
// recorded, each operation with every setting it draws with, and compared with what was drawn the time
// before: only the places of the operations that differ are painted again, from the fills the picture held
// before (compared too), and everything else is copied from the pixels kept of the last time. The pixels
// are those that drawing everything would give, so nothing needs telling when something changes.

#include <memory>

#include "platform/Color.h"
#include "platform/Object.h"

class Graphics;

class KeptDrawing {
 public:
  KeptDrawing();
  ~KeptDrawing();
  KeptDrawing(const KeptDrawing&) = delete;
  KeptDrawing& operator=(const KeptDrawing&) = delete;

  // Records what is drawn on g's target from now on; false, with nothing recorded, when it cannot be
  // kept: not a picture, a recording on it already, or pixels other than fills on it.
  bool begin(Graphics& g);
  // As begin, but the recording stays open after the caller's own drawing and takes in whatever else is
  // drawn on the target (a window's panels over its page): it goes down by itself as soon as the pixels
  // are read or painted otherwise than by a Graphics (the window shown on the screen), or at end or the
  // next begin. A recording of this drawing still open is put down first.
  bool beginOpen(const Ref<Graphics>& g);
  // As beginOpen, on the whole target filled with ground first (g's colour is left as ground): the fill
  // is put down only where the recording needs it, none of it when everything is copied from last time.
  // When no recording can be made, the target is filled at once.
  bool beginOpen(const Ref<Graphics>& g, Color ground);
  // Puts down what was recorded since begin.
  void end();
  // Drops the kept pixels: the next end paints everything.
  void forget();

  // What the last end did: the operations it painted, and whether it painted everything.
  Integer lastPainted() const;
  bool lastWhole() const;

  // One frame: recorded from begin, put down when the frame ends, even when its drawing throws.
  class Frame {
   public:
    Frame() = default;
    ~Frame() {
      if (drawing_) drawing_->end();
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    // Nothing is recorded when the drawing cannot be kept on g.
    void begin(KeptDrawing& drawing, Graphics& g) {
      if (!drawing_ && drawing.begin(g)) drawing_ = &drawing;
    }

   private:
    KeptDrawing* drawing_ = nullptr;
  };

 private:
  struct State;
  std::unique_ptr<State> state_;
};
