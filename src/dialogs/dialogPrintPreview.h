#pragma once
// The printing-choices dialog, as far as the print command reaches it for now: it reads its starting
// values from the bag, asks, and writes the choices back into the same bag. The panel itself comes with
// the dialog framework; until then nothing is confirmed.

#include "platform/Object.h"

class someParams;
class uiEvent;

class dialogPrintPreview : public Object {
 public:
  // "OK" is false unless the pupil confirms; without a document ("Doc") the answer is false at once, with
  // the error beep. Pages per sheet "1", "2x1", "1x2", "2x2", "3x2", "2x3" come back as "nCols", "nLines".
  virtual Ref<someParams> askUser(const Ref<uiEvent>& ev, const Ref<someParams>& params);

 protected:
  // Shows the choices of the bag and lets the pupil change them; true when confirmed.
  virtual bool run(const Ref<uiEvent>& ev, const Ref<someParams>& params);
};
