#pragma once
// Text files with an encoding, over BinaryStream. Readers accept CR, LF and CRLF; writers add no line end
// of their own to Write.

#include "platform/BinaryStream.h"
#include "platform/Encodings.h"

class TextInputStream : public Object {
 public:
  static Ref<TextInputStream> Open(const Ref<FolderItem>& file, TextEncoding encoding = TextEncoding::UTF8);
  explicit TextInputStream(Ref<BinaryStream> s, TextEncoding e) : stream_(std::move(s)), encoding_(e) {}

  // The rest of the file, converted to UTF-8.
  String ReadAll();
  String ReadAll(TextEncoding encoding);
  // One line without its line end (CR, LF or CRLF).
  String ReadLine();
  bool isEOF() const { return stream_->isEOF(); }
  void Close() { stream_->Close(); }

 private:
  String decode(const String& bytes, TextEncoding e) const;
  Ref<BinaryStream> stream_;
  TextEncoding encoding_;
};

class TextOutputStream : public Object {
 public:
  // Replaces the file at Close (temporary file, then rename).
  static Ref<TextOutputStream> Create(const Ref<FolderItem>& file,
                                      TextEncoding encoding = TextEncoding::UTF8);
  explicit TextOutputStream(Ref<BinaryStream> s, TextEncoding e) : stream_(std::move(s)), encoding_(e) {}

  void Write(std::string_view text);
  void WriteLine(std::string_view text);
  // The line end WriteLine adds (the platform's by default).
  String Delimiter = "\n";
  // False when the file could not be written.
  bool Close() { return stream_->Close(); }
  Integer LastErrorCode() const { return stream_->LastErrorCode(); }

 private:
  Ref<BinaryStream> stream_;
  TextEncoding encoding_;
};
