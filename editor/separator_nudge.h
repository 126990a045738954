#pragma once
// A typed rating can have float32 bytes that hold "##" or "$$", which would cut
// a saved document apart. Such a value is moved to the nearest float32 that
// keeps the record clean, one unit in the last place at a time.
#include <cstddef>

#include "platform/bytes.h"

// The record with the float at byte offset `offset` replaced by the nearest
// value for which the record holds neither pair; answers that value.
float NearestSeparatorFreeFloat(Bytes& record, std::size_t offset);
