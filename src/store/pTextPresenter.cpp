#include "store/pTextPresenter.h"

#include "platform/Strings.h"

namespace {
bool known(Integer version) {
  return version == 100 || version == 101;
}

// The version, the two flags and the width lead the encoding.
constexpr size_t settingsBytes = 4 + 1 + 1 + 8;
}  // namespace

Ref<textPresenter> pTextPresenter::clone() {
  auto copy = make<pTextPresenter>();
  // A copy that lands where the text was laid out (a pasted box) keeps the lines instead of redoing them.
  copy->becomesLaidOut(selfRef<textPresenter>(this));
  return copy;
}

void pTextPresenter::becomes(const Ref<pTextPresenter>& other) {
  textPresenter::becomes(Ref<textPresenter>(other));
}

String pTextPresenter::serializeDUMP() {
  return "<pTextPresenter v:" + Str(writeVersion) + " length:" + Str(length()) + ">";
}

String pTextPresenter::encoded(const Ref<ddDepot>& store) {
  auto out = BinaryStream::fromBytes(String());
  out->WriteInt32(101);
  textSerializUtils::writeAll_v100(selfRef<textPresenter>(this), store, out, 101, true, widthToWrite());
  return out->bytes();
}

std::optional<double> pTextPresenter::widthToWrite() const {
  if (widthKept_ && wrap && width == widthKept_->read) return widthKept_->stored;
  return std::nullopt;
}

void pTextPresenter::serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) {
  if (kept_ && kept_->held()) {
    if (!kept_->write(stream, encoded(store))) writeVersion = 101;
    return;
  }
  // A version the codec does not know has nothing to write its text with: the text goes as 101.
  if (!known(writeVersion)) writeVersion = 101;
  stream->WriteInt32(writeVersion);
  textSerializUtils::writeAll_v100(selfRef<textPresenter>(this), store, stream, writeVersion, true,
                                   widthToWrite());
}

void pTextPresenter::serializeREAD(const Ref<ddDepot>& store, Integer record,
                                   const Ref<BinaryStream>& stream) {
  const int64_t start = stream->Position();
  read_ = true;
  whole_ = stream->remaining() >= 4;
  if (whole_) {
    writeVersion = stream->ReadInt32();
    whole_ = known(writeVersion);
    if (whole_) {
      whole_ = textSerializUtils::readAll_v100(selfRef<textPresenter>(this), store, record, stream,
                                               writeVersion, true);
      writeVersion = 101;
    }
  }
  // Runs are merged before the layout, whose segments name them by their places. Its owner binds it by its
  // figures; its lines are made when a page first shows it: the layout made here keeps none.
  simplify();
  releaseLines();
  // The width read is what the owner's last layout gave the text. Unwrapped, the layout here would make it
  // the widest line's (the owner's least width is not known yet): the width read stays, so that a text
  // no page lays out again is written as it was read.
  const double widthRead = width;
  recalcAfter(false);
  if (whole_ && !wrap && widthRead >= 0) width = widthRead;
  widthKept_.reset();
  if (whole_ && wrap && widthRead < width && widthRead > -textSerializUtils::measureLimit)
    widthKept_ = widthKept{widthRead, width};
  if (!whole_ && record >= 0) {
    if (!kept_) kept_ = std::make_unique<textSerializUtils::keptPayload>();
    kept_->keep(stream, start, encoded(store), settingsBytes);
  }
}
