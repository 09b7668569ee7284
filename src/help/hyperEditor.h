#pragma once
// The help authors' window: one help page as help text lines, edited as plain text and saved back into
// the catalog, while the bubble of the front document window shows the page. There is at most one; it is
// reached only through the bubble's authoring keys, that is only while tracing is on. Its texts are not
// translated.

#include "help/hyperPresenter.h"
#include "platform/Window.h"

class EditField;
class ListBox;
class PushButton;
class TextArea;

class hyperEditor : public Window {
 public:
  hyperEditor() = default;

  Ref<TextArea> HyperField;
  Ref<PushButton> hyperSave;
  Ref<EditField> whichPage;
  Ref<PushButton> whichToEdit;
  Ref<ListBox> ListCodes;

  // Lays the window and its controls out, then lists the catalog's codes.
  void build();
  // The page of the code in the window and in the bubble; a code without a page opens a new one.
  void editThisHyper(const String& code);
  void updateListCodes();

 protected:
  void eventClose() override;
};

namespace globBulle {
// The one editor window, made when there is none.
Ref<hyperEditor> theHyperEditor();
// The editor window when it exists, without making it.
Ref<hyperEditor> existingHyperEditor();
bool editorVisible();
void showEditor(bool visible);
// The page as help text in the window (nothing without a page); the catalog is not touched.
void editHyperOpen(const Ref<hyperPresenter>& page);
// The window's first page registered under the code of its header; a text without a page beeps.
void editHyperSave();
// The bubble of the front document window turned to the page's code.
void editHyperZap(const Ref<hyperPresenter>& page);
// A new empty page for the code, with group 0 and index "I0-0", not registered.
Ref<hyperPresenter> editHyperNew(const String& code);
}  // namespace globBulle
