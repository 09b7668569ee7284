#pragma once
// A document window. The window factory knows it from its creation to its close, in front-to-back order.

#include "platform/Window.h"

class qelDocument;

class qelDocWindow : public Window {
 public:
  // A new document window, known to the window factory.
  static Ref<qelDocWindow> create();

  // The document shown; it owns the window, so the window only points back.
  WeakRef<qelDocument> theDocument;

 protected:
  void eventActivate() override;
  // The document's save question; true keeps the window open.
  bool eventCancelClose(bool appQuitting) override;
  void eventClose() override;

 private:
  // A late activation of a closed window must not bring it back into the list.
  bool closed_ = false;
};
