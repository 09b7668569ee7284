#pragma once
// A document window of the given size holding one canvas, shown and opened as the program opens one,
// for the benchmarks that work a page view on screen.
#include <QCoreApplication>

#include "canvas/uiCanvas.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"

namespace bench {

struct documentWindow {
  Ref<qelDocWindow> window;
  Ref<uiCanvas> canvas;
};

// focused: the canvas takes the keyboard focus, as the tools need to read keys.
inline documentWindow openDocumentWindow(const Ref<qelDocument>& doc, int w, int h, bool focused) {
  documentWindow out{qelDocWindow::create(), make<uiCanvas>()};
  out.window->setSize(w, h);
  out.window->theDocument = doc;
  out.canvas->setBounds(0, 0, w, h);
  out.window->addControl(out.canvas);
  out.window->Show();
  QCoreApplication::processEvents();
  out.canvas->deliverOpen();
  if (focused) out.canvas->deliverFocus(true);
  out.canvas->deliverPaint();
  return out;
}

}  // namespace bench
