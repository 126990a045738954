#pragma once
// Texts are UTF-8 inside the program; GBK exists only at the document boundary.
#include <cstdint>
#include <string>

#include "platform/bytes.h"

// The leading characters of a text that fill byteCount bytes of GBK
// (TextLeft(name, 4) gives the first two Chinese characters), as UTF-8.
std::string TextLeft(const std::string& text, int byteCount);

// The number the text begins with, as float32 (full-width digits count); 0 when none.
float ToFloat(const std::string& text);

// Integers in decimal; float32 with up to 6 and doubles with up to 13
// significant digits, without trailing zeros.
std::string ToText(int32_t value);
std::string ToText(float value);
std::string ToText(double value);

// Rounds half away from zero; 1e-12 is added to the scaled magnitude first.
double RoundValue(double value, int places);
double AbsValue(double value);

Bytes EncodeGbk(const std::string& text);
std::string DecodeGbk(const Bytes& gbk);
