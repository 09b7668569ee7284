#pragma once
// A stored styled text (type code 13): the Int32 codec version, then for 100 and 101 the whole text in
// the styled-text codec, links encoded. The program writes version 101.
//
// A payload that cannot be read whole (an unknown version, a count past the record, an attached value
// of an unknown kind) shows what was read before the damage and keeps its bytes: saved unedited, the text
// writes them back as they came; once edited it is written as version 101. A new wrap or width alone (its
// owner's layout) is not an edit.

#include <memory>
#include <optional>

#include "store/ddReadChecked.h"
#include "store/ddSerializable.h"
#include "store/textSerializUtils.h"
#include "text/textPresenter.h"

class pTextPresenter : public textPresenter, public ddSerializable, public ddReadChecked {
 public:
  pTextPresenter() = default;

  // The codec version: 100 or 101 after a read, the number read for an unknown one, 0 for a text made
  // by the program.
  Integer writeVersion = 0;

  // A new stored text, version 0, that becomes this one, with its layout where that holds for the copy.
  Ref<textPresenter> clone() override;
  String serializeDUMP() override;
  Integer serializTYP() override { return 13; }
  Integer serializeVALUE() override { return 0; }
  void serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) override;
  // A record number below 0 marks a text nested in another payload: its end is not known, so its bytes
  // are not kept (its container keeps them).
  void serializeREAD(const Ref<ddDepot>& store, Integer record, const Ref<BinaryStream>& stream) override;
  // The text, styles, wrap, width and figures of the other; the version is not copied.
  using textPresenter::becomes;
  virtual void becomes(const Ref<pTextPresenter>& other);
  bool readWhole() const override { return whole_; }
  // Whether the text was read from a store (its width is then what its owner's last layout gave it).
  bool wasRead() const { return read_; }

 private:
  // Version 101 and the text in the codec.
  String encoded(const Ref<ddDepot>& store);
  bool whole_ = true;
  bool read_ = false;
  // Only a payload read in part has bytes to keep.
  std::unique_ptr<textSerializUtils::keptPayload> kept_;
  // A wrapped width stored below the least the text takes (a negative one an earlier layout wrote) reads
  // as that least, which lays the text out alike: the stored one is written back while the text stays
  // wrapped at the width it read as, so that a text saved unchanged keeps its bytes. A damaged one, past
  // the bound of stored measures, is written as the text holds it.
  struct widthKept {
    double stored;
    double read;
  };
  std::optional<widthKept> widthKept_;
  std::optional<double> widthToWrite() const;
};
