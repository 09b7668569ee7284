#pragma once
// Bytes as spaced hexadecimal text ("00 FF") and back, for the byte-layout tables of the store tests.

#include <string>

#include "platform/Object.h"

inline String hex(const String& bytes) {
  static const char* digits = "0123456789ABCDEF";
  String out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

inline String unhex(const String& text) {
  String out;
  for (size_t i = 0; i + 1 < text.size(); i += 3) out += char(std::stoi(text.substr(i, 2), nullptr, 16));
  return out;
}
