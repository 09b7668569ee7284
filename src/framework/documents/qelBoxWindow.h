#pragma once
// A small window whose one canvas shows a splash, credits or progress picture with its texts. A box whose
// task still runs refuses to close; the credits box turns to its second picture, then closes.

#include "framework/documents/splashViewer.h"
#include "platform/Window.h"

class ModalLoop;
class uiCanvas;
class uiLayer;

class qelBoxWindow : public Window {
 public:
  qelBoxWindow();

  Ref<splashViewer> myViewerProgress;  // nil once the box has been put to sleep
  Integer generique = 0;               // page turns since the box was last shown
  bool isCreditsScreen = false;
  Ref<Picture> splPic;
  Ref<Picture> genPic;
  Ref<uiCanvas> splashCanvas;

  // Built once, right after the box is made.
  virtual void Init(const String& title, const Ref<Picture>& picture, Integer x, Integer y, bool credits);
  virtual void showAndWake(bool modal);
  // False, changing nothing, while the task runs.
  virtual bool hideAndSleep(bool doCloseIt);
  virtual void toggleGenerique();
  // For a task the pupil may stop: a Cancel button at the box's right, and Escape, which the box now
  // takes; cancelAsked tells whether the pupil used either.
  virtual void offerCancel();
  bool cancelAsked() const;

 protected:
  bool eventCancelClose(bool appQuitting) override;
  void eventClose() override;

 private:
  ModalLoop* modalLoop_ = nullptr;  // while shown modal
  Ref<uiLayer> world_;              // holds the viewer on the canvas
};
