#pragma once
// The system clipboard, shared with the other programs of the desktop. A Clipboard object is one
// exchange: made, it reads what the system clipboard holds now; what is added to it replaces the system
// clipboard's content at Close, all flavours together. Raw data goes under a private type of the
// program, so that only the program itself recognises it.

#include <functional>

#include "platform/Picture.h"

class Clipboard : public Object {
 public:
  Clipboard();
  ~Clipboard() override;
  Clipboard(const Clipboard&) = delete;
  Clipboard& operator=(const Clipboard&) = delete;

  bool RawDataAvailable(const String& type) const;
  // The raw bytes of that type; empty when there are none.
  String RawData(const String& type) const;
  void AddRawData(const String& data, const String& type);

  bool TextAvailable() const;
  // UTF-8, with the line ends the other program gave.
  String Text() const;
  // UTF-8 in; the system clipboard holds it as UTF-16.
  void SetText(const String& text);

  bool PictureAvailable() const;
  // A 32-bit picture without mask, transparency resolved over white; nil when there is none.
  Ref<::Picture> GetPicture() const;
  void SetPicture(const Ref<::Picture>& pic);

  // Hands what was added to the system clipboard; nothing added leaves it as it was.
  void Close();

 private:
  struct Impl;
  Impl* impl_;
};
