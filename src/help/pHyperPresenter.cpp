/*
 * Writes a help page to a store as a versioned binary record and reads it back. Both directions
 * must keep the same field order: version, index code, page code, group, then the styled text.
 * Version 101 is the one whose fields are handled, and whole_ tells whether a record was read to
 * its end.
 */
#include "help/pHyperPresenter.h"

#include <cmath>

#include "foundation/generalUtils.h"
#include "help/globBulle.h"
#include "platform/Strings.h"
#include "store/binaryUtils.h"
#include "store/textSerializUtils.h"

Integer pHyperPresenter::typeCode() {
  static const Integer code = generalUtils::codeFour2int("pHyP");
  return code;
}

String pHyperPresenter::serializeDUMP() {
  return "<pHyperPresenter v:" + Str(writeVersion) + " length:" + Str(txtPres ? txtPres->length() : 0) + ">";
}

void pHyperPresenter::serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) {
  // Zero means no version was set yet. A version other than 101 is written as its number alone.
  if (writeVersion == 0) writeVersion = 101;
  stream->WriteInt32(writeVersion);
  if (writeVersion != 101) return;
  binaryUtils::writeUTF8(stream, indexCode);
  binaryUtils::writeUTF8(stream, pageCode);
  stream->WriteInt32(subGroup);
  // A page that has no text of its own is written as an empty one, so that it reads back.
  Ref<textPresenter> t = txtPres ? txtPres : make<textPresenter>();
  textSerializUtils::writeAll_v100(t, store, stream, 101, true);
}

void pHyperPresenter::serializeREAD(const Ref<ddDepot>& store, Integer, const Ref<BinaryStream>& stream) {
  // Set first, so that the early returns on a record cut short leave it false.
  whole_ = false;
  if (stream->remaining() < 4) return;
  writeVersion = stream->ReadInt32();
  if (writeVersion != 101) {
    // A record of another version counts as whole, but the page's fields stay as they were.
    whole_ = true;
    return;
  }
  indexCode = binaryUtils::readUTF8(stream);
  pageCode = binaryUtils::readUTF8(stream);
  if (stream->remaining() < 4) return;
  subGroup = stream->ReadInt32();
  if (!txtPres) txtPres = make<textPresenter>();
  whole_ = textSerializUtils::readAll_v100(txtPres, store, 0, stream, 101, true);
  // A damaged width would make the layout meaningless (or endless): the bubble's width serves instead.
  if (!std::isfinite(txtPres->width) || txtPres->width < 0 || txtPres->width > 100000)
    txtPres->width = globBulle::bulleWidthAvailable;
  // The layout is worked out after the width has been checked, since wrapping depends on it.
  txtPres->recalcWrapOrWidth(false);
  txtPres->simplify();
}

Variant pHyperPresenter::newInstance(Integer) {
  return Variant(Ref<Object>(make<pHyperPresenter>()));
}

void pHyperPresenter::assimilation(const Ref<hyperPresenter>& page) {
  if (!page) return;
  indexCode = page->indexCode;
  pageCode = page->pageCode;
  subGroup = page->subGroup;
  // The styled text is shared, not copied: a change made through either page shows in both. The
  // raw lines stay behind with the old page.
  txtPres = page->txtPres;
  writeVersion = 101;
}
