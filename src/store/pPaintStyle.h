#pragma once
// A stored paint style (type code "pntS"): one text "size:line:fill", each colour "r.g.b" or "NIL",
// after its Int32 byte length. A paint style is also the factory of its own code.

#include "graphics/paintStyle.h"
#include "store/ddReadChecked.h"
#include "store/ddSerializable.h"

class pPaintStyle : public paintStyle,
                    public ddSerializable,
                    public newInstanceCapable,
                    public ddReadChecked {
 public:
  // Black line, white fill, size 1.
  pPaintStyle() = default;
  pPaintStyle(paintStyle& other, takeOver) : paintStyle(other, takeOver()) {}

  // The Integer of the four characters "pntS".
  static Integer typeCode();

  Integer serializTYP() override { return typeCode(); }
  String serializeDUMP() override { return toStr(); }
  void serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>& stream) override;
  void serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) override;
  Integer serializeVALUE() override { return 0; }
  // A new default paint style, whatever the code.
  Variant newInstance(Integer code) override;
  ddMadeValue newValue(Integer) override { return ddMadeValue::of(make<pPaintStyle>()); }
  bool readWhole() const override { return whole_; }

 private:
  bool whole_ = true;
};
