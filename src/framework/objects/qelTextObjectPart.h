#pragma once
// The editable styled text that belongs to a page object (a note's text, a title, a box's label...). It
// keeps its text, minimum size, placeholder and two edit restrictions in its owner's store record under
// keys made from its name N: N, N + "_MINDIM", N + "_EXPLICTXT" and N + "_DONTS", so one object can own
// several parts. It edits in place with undo like any page-layer editor.

#include "foundation/someParams.h"
#include "framework/objects/qelTextEditor.h"
#include "store/ddArray.h"
#include "store/ddSerializable.h"
#include "store/ddStuff.h"
#include "store/pPlainString.h"

class qelTextObjectPart : public qelTextEditor, public ddSerialNoticable {
 public:
  using qelTextEditor::qelTextEditor;

  // A part with its own empty text in the style's defaults; "align" (1 when missing, and then added to
  // the bag) gives the alignment.
  static Ref<qelTextObjectPart> create(const Ref<someParams>& style, const Ref<bPoint>& location);
  // A part about to be bound to a stored record: it takes the stored text, and makes the empty text
  // create() gives only when the record holds none, instead of laying out one to throw it away.
  static Ref<qelTextObjectPart> createToRead(const Ref<bPoint>& location);

  // The last binding found no stored text and made one: the owner then styles it.
  bool createdAtLinkStuff = false;
  Ref<pPlainString> explic;
  Ref<ddArray> saveRestrictionsID;

  Ref<uiTextEditor> clone() override;
  // Binds under the name to the record of the owner, which must be a page object.
  virtual void linkStuff(const String& name, const Ref<bPoint>& location);
  // Binds under the name to the bag; the default text goes into a text made by the binding only.
  virtual void linkStuff(const Ref<ddStuff>& stuff, const String& name, const String& defaultText,
                         const Ref<bPoint>& location);
  // The store is about to write the restrictions or the placeholder: they take the live values.
  void prepareSerialize(const Ref<ddSerializable>& value) override;

 protected:
  // The style constructor's steps, for this class and the kinds built on it.
  void initWithStyle(const Ref<someParams>& style, const Ref<bPoint>& location);

 private:
  // Made by createToRead and not bound yet: the part has no text of its own.
  bool textWaitsForStore_ = false;
  // What create() would have given the part, unless the bag holds a text under the name.
  void ownTextUnlessStored(bool textStored);
};
