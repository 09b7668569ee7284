#pragma once
// The framework's BinaryStream, big-endian by default. A file stream holds the file's bytes in memory;
// whatever was written goes to the file at Close as a whole: a temporary file in the same folder, renamed
// over the old one, so a failed save leaves the old file whole. A stream dropped without Close (an
// exception unwinding through a half-done export) writes nothing: the old file stays as it was. Reads past
// the end give 0 (or the bytes that remain) and set EOF, never throwing.

#include <bit>
#include <cstring>
#include <type_traits>

#include "platform/Encodings.h"
#include "platform/FolderItem.h"

class BinaryStream : public Object {
 public:
  // Nil when the file cannot be read or is no plain file: a folder, a device, a pipe (LastErrorCode tells
  // why). Open never empties the file.
  static Ref<BinaryStream> Open(const Ref<FolderItem>& file, bool readWrite = false);
  // The first bytes of a plain file, at most that many (the whole of a shorter file), read-only: a look at
  // what a file holds without reading all of it. Nil as Open gives nil.
  static Ref<BinaryStream> OpenHead(const Ref<FolderItem>& file, int64_t bytes);
  // An empty stream that replaces the file at Close. Nil when the folder cannot take the file.
  static Ref<BinaryStream> Create(const Ref<FolderItem>& file);
  // A stream over bytes in memory (no file).
  static Ref<BinaryStream> fromBytes(String bytes, bool writeable = true);
  // A stream over bytes in memory starts again over other bytes, read-only, as fromBytes would make it:
  // a reader of many small payloads keeps one stream and its room.
  void reuseFor(std::string_view bytes);
  static Integer lastOpenError();
  // Writes the bytes as the file's whole content (as writeFileAtomically does) and keeps, in the item, the
  // errno (0 on success) and the stamp of the file written. Answers the errno.
  static Integer saveWhole(const Ref<FolderItem>& file, std::string_view bytes);

  BinaryStream() = default;
  ~BinaryStream() override;

  bool LittleEndian = false;

  int8_t ReadInt8();
  uint8_t ReadUInt8();
  int16_t ReadInt16();
  uint16_t ReadUInt16();
  int32_t ReadInt32();
  uint32_t ReadUInt32();
  int64_t ReadInt64();
  double ReadDouble();
  bool ReadBoolean();
  // Up to n bytes (fewer at the end).
  String Read(int64_t n);
  // Up to n bytes read as text in the encoding, converted to text in memory.
  String Read(int64_t n, TextEncoding encoding);

  // A store file is written a number at a time, millions of them: a number that fits in the room already
  // there is written in place, without a call.
  void WriteInt8(int8_t v) { putNumber<1>(uint8_t(v)); }
  void WriteUInt8(uint8_t v) { putNumber<1>(v); }
  void WriteInt16(int16_t v) { putNumber<2>(uint16_t(v)); }
  void WriteUInt16(uint16_t v) { putNumber<2>(v); }
  void WriteInt32(int32_t v) { putNumber<4>(uint32_t(v)); }
  void WriteUInt32(uint32_t v) { putNumber<4>(v); }
  void WriteInt64(int64_t v) { putNumber<8>(uint64_t(v)); }
  void WriteDouble(double v);
  void WriteBoolean(bool v) { putNumber<1>(v ? 1 : 0); }
  void Write(std::string_view bytes);

  int64_t Position() const { return pos_; }
  void setPosition(int64_t p);
  int64_t Length() const { return int64_t(end_); }
  // Cuts (or extends with zeros) the stream.
  void setLength(int64_t n);
  bool isEOF() const { return eof_ || pos_ >= int64_t(end_); }
  int64_t remaining() const { return pos_ >= int64_t(end_) ? 0 : int64_t(end_) - pos_; }

  // Room reserved for that many bytes in all: a writer that knows about how much it will write (a file
  // saved again) spares the copies of a growing stream, and the memory that two copies hold at once.
  void reserve(int64_t bytes);

  // Writes the bytes to the file when anything was written, and closes; false (and LastErrorCode) when
  // the file could not be written.
  bool Close();
  Integer LastErrorCode() const { return lastError_; }
  // The stream's bytes, exactly its length.
  const String& bytes() const;

 private:
  template <size_t n>
  void putNumber(uint64_t v) {
    if (size_t(pos_) + n <= room_) {
      // The bytes in the stream's order, stored at once.
      if constexpr (n == 1) {
        data_[size_t(pos_)] = char(uint8_t(v));
      } else {
        using Word = std::conditional_t<n == 2, uint16_t, std::conditional_t<n == 4, uint32_t, uint64_t>>;
        Word w = Word(v);
        if constexpr (std::endian::native == std::endian::little) {
          if (!LittleEndian) w = byteSwapped(w);
        } else {
          if (LittleEndian) w = byteSwapped(w);
        }
        std::memcpy(data_.data() + pos_, &w, n);
      }
      pos_ += int64_t(n);
      if (size_t(pos_) > end_) end_ = size_t(pos_);
      dirty_ = true;
    } else {
      putBig(v, n);
    }
  }
  static uint16_t byteSwapped(uint16_t w) { return __builtin_bswap16(w); }
  static uint32_t byteSwapped(uint32_t w) { return __builtin_bswap32(w); }
  static uint64_t byteSwapped(uint64_t w) { return __builtin_bswap64(w); }
  void put(const void* p, size_t n);
  void growFor(size_t size);
  bool get(void* p, size_t n);
  uint64_t getBig(size_t n);
  void putBig(uint64_t v, size_t n);
  bool commit();
  // The stream's bytes are the first end_ of data_; a stream being written keeps zeros after them, room
  // that the next writes fill in place. room_ is how far writes may go in place: 0 when the stream takes
  // no writes.
  void contentIs(size_t length);
  void updateRoom() { room_ = writeable_ && !closed_ ? data_.size() : 0; }

  Ref<FolderItem> file_;
  mutable String data_;
  size_t end_ = 0;
  mutable size_t room_ = 0;
  int64_t pos_ = 0;
  bool eof_ = false;
  bool writeable_ = false;
  bool dirty_ = false;
  bool closed_ = false;
  Integer lastError_ = 0;
};

// Writes bytes to a file as a whole (temporary file beside it, then rename). Answers the errno, 0 on success,
// and gives the stamp of the file written when asked. Through a link the file it points at is written and
// the link stays, also when that file is still to be made. A success also removes the temporaries that
// earlier writes of the file left when they stopped half way.
Integer writeFileAtomically(const String& path, std::string_view bytes, FileStamp* written = nullptr);
