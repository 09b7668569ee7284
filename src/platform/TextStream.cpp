#include "platform/TextStream.h"

#include "platform/Encodings.h"

Ref<TextInputStream> TextInputStream::Open(const Ref<FolderItem>& file, TextEncoding encoding) {
  auto s = BinaryStream::Open(file, false);
  if (!s) return nullptr;
  return make<TextInputStream>(s, encoding);
}

String TextInputStream::decode(const String& bytes, TextEncoding e) const {
  switch (e) {
    case TextEncoding::MacRoman:
      return Encodings::macRomanToUTF8(bytes);
    case TextEncoding::UTF16BE:
      return Encodings::utf16ToUTF8(bytes, false);
    default:
      return bytes;
  }
}

String TextInputStream::ReadAll() {
  return ReadAll(encoding_);
}

String TextInputStream::ReadAll(TextEncoding encoding) {
  return decode(stream_->Read(stream_->remaining()), encoding);
}

String TextInputStream::ReadLine() {
  String line;
  while (!stream_->isEOF()) {
    char c = char(stream_->ReadUInt8());
    if (c == '\n') break;
    if (c == '\r') {
      if (!stream_->isEOF()) {
        int64_t p = stream_->Position();
        if (char(stream_->ReadUInt8()) != '\n') stream_->setPosition(p);
      }
      break;
    }
    line += c;
  }
  return decode(line, encoding_);
}

Ref<TextOutputStream> TextOutputStream::Create(const Ref<FolderItem>& file, TextEncoding encoding) {
  auto s = BinaryStream::Create(file);
  if (!s) return nullptr;
  return make<TextOutputStream>(s, encoding);
}

void TextOutputStream::Write(std::string_view text) {
  switch (encoding_) {
    case TextEncoding::MacRoman:
      stream_->Write(Encodings::utf8ToMacRoman(text));
      break;
    case TextEncoding::UTF16BE:
      stream_->Write(Encodings::utf8ToUTF16(text, false));
      break;
    default:
      stream_->Write(text);
      break;
  }
}

void TextOutputStream::WriteLine(std::string_view text) {
  Write(text);
  Write(Delimiter);
}
