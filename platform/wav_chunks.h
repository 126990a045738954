#pragma once
// The RIFF layout of a WAV file, checked before any decoder trusts its lengths.
#include "platform/bytes.h"

// Whether the file is a RIFF WAVE whose every chunk, the fmt and data chunks
// among them, lies within both the RIFF size and the bytes themselves.
bool WavChunksFit(const Bytes& wav);
