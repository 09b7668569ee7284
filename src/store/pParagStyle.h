#pragma once
// A stored paragraph style (type code 16): one paragraph style in the styled-text codec, version 101
// (ending with the identifier).

#include "store/pStoredStyle.h"
#include "text/paragStyle.h"

class pParagStyle : public pStoredStyle<paragStyle, textSerializUtils::writeParagStyle,
                                        textSerializUtils::readParagStyle, 16> {};
