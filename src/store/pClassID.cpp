/*
 * Converts a class code between text, its four stored bytes and a packed Integer. raw_ tells
 * bytes() whether k4 already is those bytes or is text to be cut to one byte per character and
 * padded with zeros.
 */
#include "store/pClassID.h"

#include "platform/Strings.h"
#include "store/binaryUtils.h"

// A code of at most four bytes has at most four characters: it is kept whole without walking it.
pClassID::pClassID(const String& code) : k4(code.size() <= 4 ? code : Left(code, 4)) {}

Integer pClassID::operator_compare(const Ref<pClassID>& other) const {
  if (!other) return -1;
  if (other.get() == this) return 0;
  return sameText(k4, other->k4) ? 0 : -1;
}

String pClassID::bytes() const {
  if (raw_) return k4;
  String b(4, '\0');
  std::vector<String> chars = characters(k4);
  for (size_t i = 0; i < 4 && i < chars.size(); ++i) b[i] = chars[i].empty() ? '\0' : chars[i][0];
  return b;
}

Integer pClassID::asInteger() const {
  const String b = bytes();
  uint32_t n = 0;
  // The first byte ends up highest: "ABCD" gives 0x41424344. The cast keeps bytes above 127 from
  // sign-extending over the others.
  for (char c : b) n = (n << 8) | uint8_t(c);
  return Integer(n);
}

String pClassID::fromInteger(Integer n) {
  return binaryUtils::fromInteger(n);
}

void pClassID::setFromInteger(Integer n) {
  k4 = fromInteger(n);
  raw_ = true;
}

void pClassID::serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>& stream) {
  String b = stream->Read(4);
  // A short read is padded with zero bytes, so bytes() can return k4 unchanged.
  b.resize(4, '\0');
  k4 = b;
  raw_ = true;
}

void pClassID::serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& stream) {
  stream->Write(bytes());
}
