/*
 * Asks the program's standard questions through the platform's message dialog. queryDialog fills
 * in the dialog and turns the button pressed into 1, 2 or 0; the other functions choose translated
 * texts with MU and pass that number on, except queryDlogNotFound, which only informs.
 */
#include "foundation/dialogUtils.h"

#include "foundation/generalUtils.h"
#include "platform/Modal.h"

namespace dialogUtils {

using generalUtils::MU;

namespace {
String quoted(const String& name) {
  return "\"" + name + "\"";
}
}  // namespace

Integer queryDialog(const String& message, const String& explanation, const String& action,
                    const String& cancel, const String& alternate) {
  MessageDialogAsk d;
  d.icon = 1;  // caution
  d.actionCaption = action.empty() ? String("OK") : action;
  if (!cancel.empty()) {
    d.cancelVisible = true;
    d.cancelCaption = cancel;
  }
  if (!alternate.empty()) {
    d.alternateVisible = true;
    d.alternateCaption = alternate;
  }
  d.message = message;
  if (!explanation.empty()) d.explanation = explanation;
  // Cancel and every other way out share the default, so callers can treat 0 as "do nothing".
  switch (Modal::responder().messageDialog(d)) {
    case DialogButton::Action:
      return 1;
    case DialogButton::Alternate:
      return 2;
    default:
      return 0;
  }
}

Integer queryDlogSave(const String& documentName) {
  // Save is the action button (1) and closing without saving the alternate (2), so swapping the
  // captions would swap what callers do.
  return queryDialog(quoted(documentName) + MU("MESSshouldSave"), MU("MESSshouldSave2"), MU("bSave"),
                     MU("B annul"), MU("bClose"));
}

Integer queryDlogChangedOnDisk(const String& documentName) {
  // Writing over it is the choice that loses work, so it is not the one Return gives.
  return queryDialog(quoted(documentName) + MU("changedOnDisk1"), MU("changedOnDisk2"), MU("bSaveAsOther"),
                     MU("B annul"), MU("bOverwrite"));
}

Integer queryDlogRevert(const String& documentName) {
  // Without an alternate caption there is no second button, which leaves 1 and 0 as answers.
  return queryDialog(quoted(documentName) + MU("revert1"), String(), MU("bRevert"), MU("bCancel"), String());
}

Integer queryDlogNotFound(const Ref<FolderItem>& file, Integer reason) {
  String why = reason == 1 ? MU("dlogNotFound") : MU("dlogNotZIBDoc");
  // The answer is ignored, as the box has a single button.
  queryDialog(quoted(file->DisplayName()) + why, file->AbsolutePath(), " OK ", String(), String());
  return 1;
}

}  // namespace dialogUtils
