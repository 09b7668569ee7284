#pragma once
// A help page as the help-page store keeps it (type code "pHyP"): the Int32 version, then for 101 the
// index code, the page code, the group number and the styled text with its links. The page's raw lines
// are not stored. A stored page is also the factory of its own code.

#include "help/hyperPresenter.h"
#include "store/ddReadChecked.h"
#include "store/ddSerializable.h"

class pHyperPresenter : public hyperPresenter,
                        public ddSerializable,
                        public newInstanceCapable,
                        public ddReadChecked {
 public:
  pHyperPresenter() = default;

  Integer writeVersion = 101;

  // The Integer of the four characters "pHyP".
  static Integer typeCode();

  String serializeDUMP() override;
  Integer serializTYP() override { return typeCode(); }
  void serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>& stream) override;
  void serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) override;
  Integer serializeVALUE() override { return 0; }
  Variant newInstance(Integer code) override;
  virtual void convertirHypers() {}
  // Takes over the page's codes, group and its very text (not a copy); the lines stay behind.
  virtual void assimilation(const Ref<hyperPresenter>& page);
  bool readWhole() const override { return whole_; }

 private:
  bool whole_ = true;
};
