#pragma once
// A style stored in the styled-text codec, version 101, with no version number of its own: the base of
// the stored text and paragraph styles. A payload that cannot be read whole is kept and written back as
// it came until the style is changed.

#include "store/ddReadChecked.h"
#include "store/ddSerializable.h"
#include "store/textSerializUtils.h"

// Write and Read are the codec's functions for Style; Type is the stored type code.
template <class Style, auto Write, auto Read, Integer Type>
class pStoredStyle : public Style, public ddSerializable, public ddReadChecked {
 public:
  String serializeDUMP() override { return this->toStr(); }
  // A record number below 0 marks a style nested in another payload, whose bytes are not kept.
  void serializeREAD(const Ref<ddDepot>& store, Integer record, const Ref<BinaryStream>& stream) override {
    const int64_t start = stream->Position();
    whole_ = Read(store, stream, selfRef<Style>(this), 101);
    if (!whole_ && record >= 0) kept_.keep(stream, start, encoded(store));
  }
  Integer serializeVALUE() override { return 0; }
  void serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) override {
    if (kept_.held()) {
      kept_.write(stream, encoded(store));
    } else {
      Write(store, stream, selfRef<Style>(this), 101);
    }
  }
  Integer serializTYP() override { return Type; }
  bool readWhole() const override { return whole_; }

 private:
  String encoded(const Ref<ddDepot>& store) {
    auto out = BinaryStream::fromBytes(String());
    Write(store, out, selfRef<Style>(this), 101);
    return out->bytes();
  }
  bool whole_ = true;
  textSerializUtils::keptPayload kept_;
};
