#include "store/BinaryFile.h"

#include <cerrno>
#include <string_view>

#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "platform/Strings.h"

namespace {
int widthBytes(Integer width) {
  return width == 1 || width == 2 ? int(width) : 4;
}

// The longest prefix of at most max bytes that does not split a UTF-8 character.
std::string_view cutAtCharacter(std::string_view text, size_t max) {
  if (text.size() <= max) return text;
  size_t end = max;
  // Step back over continuation bytes (10xxxxxx) to the start of the character that would be split.
  while (end > 0 && (uint8_t(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}
}  // namespace

bool BinaryFile::eof() const {
  return !bs || bs->isEOF();
}

bool BinaryFile::openRead(const Ref<FolderItem>& file) {
  reads = 0;
  damaged_ = false;
  file_ = file;
  bs = BinaryStream::Open(file, false);
  if (!bs) {
    trace::msgReadError(file, generalUtils::theApplicationLanguage, "");
    opened = 0;
    return false;
  }
  opened = 1;
  return true;
}

bool BinaryFile::openWrite(const Ref<FolderItem>& file) {
  writes = 0;
  damaged_ = false;
  lastError_ = 0;
  file_ = file;
  if (fileType.empty()) fileType = "application/ddFile";
  // The new content is gathered in memory and reaches the file only as a whole at close: an error or an
  // exception half way leaves the old file untouched.
  bool canWrite = !file->IsFolder() && file->IsWriteable();
  if (!canWrite) {
    lastError_ = file->IsFolder() ? EISDIR : file->LastErrorCode() ? file->LastErrorCode() : EACCES;
    if (!quiet) trace::msgWriteError(file, generalUtils::theApplicationLanguage, "");
    bs = Ref<BinaryStream>();
    opened = 0;
    return false;
  }
  bs = BinaryStream::fromBytes(String());
  // A file saved again is mostly about as long as before: its room is taken at once, a little beyond.
  if (file->Exists()) {
    const int64_t before = file->Length();
    bs->reserve(before + before / 16);
  }
  opened = 2;
  return true;
}

String BinaryFile::readToken(Integer width, Encoding) {
  if (opened != 1 || !bs) return String();
  reads += 1;
  Integer n = readNumber(width);
  reads -= 1;  // the length is part of the token
  // A 2-byte length is unsigned, as it is written.
  if (widthBytes(width) == 2) n &= 0xFFFF;
  if (n < 0 || int64_t(n) > bs->remaining()) {
    damaged_ = true;
    bs->setPosition(bs->Length());
    return String();
  }
  return bs->Read(n);
}

void BinaryFile::writeToken(const String& text, Integer width) {
  if (opened != 2 || !bs) return;
  writes += 1;
  // A length never wraps: a text too long for its width is cut at a character boundary.
  int w = widthBytes(width);
  std::string_view t = w == 1 ? cutAtCharacter(text, 255) : w == 2 ? cutAtCharacter(text, 65535) : text;
  if (w == 1) {
    bs->WriteUInt8(uint8_t(t.size()));
  } else if (w == 2) {
    bs->WriteUInt16(uint16_t(t.size()));
  } else {
    bs->WriteInt32(Integer(t.size()));
  }
  bs->Write(t);
}

Integer BinaryFile::readNumber(Integer width) {
  if (opened != 1 || !bs) return 0;
  reads += 1;
  int w = widthBytes(width);
  if (bs->remaining() < w) {
    damaged_ = true;
    bs->setPosition(bs->Length());
    return 0;
  }
  if (w == 1) return bs->ReadUInt8();
  if (w == 2) return bs->ReadInt16();
  return bs->ReadInt32();
}

void BinaryFile::writeNumber(Integer value, Integer width) {
  if (opened != 2 || !bs) return;
  writes += 1;
  int w = widthBytes(width);
  if (w == 1) {
    bs->WriteUInt8(uint8_t(value & 0xFF));
  } else if (w == 2) {
    bs->WriteInt16(int16_t(value));
  } else {
    bs->WriteInt32(value);
  }
}

bool BinaryFile::close() {
  bool ok = true;
  if (opened != 0 && bs) {
    if (opened == 2) {
      if (bs->Position() < bs->Length()) bs->setLength(bs->Position());
      // Written beside the old file and renamed over it, so a failure leaves the old file whole.
      Integer error = file_ ? BinaryStream::saveWhole(file_, bs->bytes()) : 0;
      lastError_ = error;
      if (error != 0) {
        ok = false;
        if (!quiet) trace::msgWriteError(file_, generalUtils::theApplicationLanguage, Str(error));
      }
    }
    bs->Close();
  }
  opened = 0;
  bs = Ref<BinaryStream>();
  return ok;
}
