#pragma once
#include <functional>

#include "platform/bytes.h"

// Starts playing a whole WAV file (PCM or Microsoft ADPCM) at once and returns;
// a new sound stops the one playing. Without an audio device it plays nothing.
void PlaySoundBytes(const Bytes& wav);

// Tests watch what is played; an empty observer removes it.
void SetSoundObserver(std::function<void(const Bytes& wav)> observer);

// Whether the bytes are a WAV file the player can decode.
bool IsPlayableWav(const Bytes& wav);
// Whether a sound is still queued on the audio device.
bool IsSoundPlaying();
