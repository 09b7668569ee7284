#pragma once
// A content page's insert-picture button: asks for a picture file and pastes the picture into the page.
// Active only while a study content page other than an index page is shown.

#include "canvas/btnTool.h"

class btnInsertImage : public btnTool {
 public:
  btnInsertImage(const Ref<ActionnABLE>& resp, const String& kind, const String& iconName, bool toggle,
                 bool noInactiveIcon, const Ref<bPoint>& where, const Ref<rollOverDisplayAble>& display,
                 const String& tipText);

  void nextFrame(const Ref<uiEvent>& ev) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
};
