#pragma once
// A stored text style (type code 15): one text style in the styled-text codec, version 101
// (font, size, colour, three flags, identifier, attached value).

#include "foundation/textStyle.h"
#include "store/pStoredStyle.h"

class pTextStyle : public pStoredStyle<textStyle, textSerializUtils::writeTextStyle,
                                       textSerializUtils::readTextStyle, 15> {};
