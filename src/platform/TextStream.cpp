/*
 * Reads and writes text files by converting between UTF-8 and the file's encoding on top of a byte
 * stream. Both readers continue from the stream's current position, so ReadLine calls can be
 * followed by ReadAll for the rest. Bytes are gathered first and decoded together, since one
 * character may span several of them.
 */
#include "platform/TextStream.h"

#include "platform/Encodings.h"

Ref<TextInputStream> TextInputStream::Open(const Ref<FolderItem>& file, TextEncoding encoding) {
  auto s = BinaryStream::Open(file, false);
  if (!s) return nullptr;
  return make<TextInputStream>(s, encoding);
}

String TextInputStream::decode(const String& bytes, TextEncoding e) const {
  return Encodings::decode(bytes, e);
}

String TextInputStream::ReadAll() {
  return ReadAll(encoding_);
}

String TextInputStream::ReadAll(TextEncoding encoding) {
  return decode(stream_->Read(stream_->remaining()), encoding);
}

String TextInputStream::ReadLine() {
  // Line ends are looked for in whole code units: in UTF-16 a CR or LF byte may be half of a character.
  const bool wide = encoding_ == TextEncoding::UTF16BE;
  const int64_t unit = wide ? 2 : 1;
  auto next = [&]() -> uint32_t { return wide ? stream_->ReadUInt16() : stream_->ReadUInt8(); };
  String line;
  while (true) {
    if (stream_->remaining() < unit) {
      line += stream_->Read(unit);  // the end, or an odd last byte
      break;
    }
    uint32_t c = next();
    if (c == '\n') break;
    if (c == '\r') {
      if (stream_->remaining() >= unit) {
        int64_t p = stream_->Position();
        // Takes the LF of a CRLF; any other unit is put back, as it begins the next line: "a\r\rb"
        // reads as "a", "" and "b".
        if (next() != '\n') stream_->setPosition(p);
      }
      break;
    }
    // High byte first, restoring UTF-16BE order: 0x20AC becomes 20 AC.
    if (wide) line += char(c >> 8);
    line += char(c & 0xFF);
  }
  return decode(line, encoding_);
}

Ref<TextOutputStream> TextOutputStream::Create(const Ref<FolderItem>& file, TextEncoding encoding) {
  auto s = BinaryStream::Create(file);
  if (!s) return nullptr;
  return make<TextOutputStream>(s, encoding);
}

void TextOutputStream::Write(std::string_view text) {
  stream_->Write(Encodings::encode(text, encoding_));
}

void TextOutputStream::WriteLine(std::string_view text) {
  Write(text);
  Write(Delimiter);
}
