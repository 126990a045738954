#include "platform/sound.h"

#include <SDL.h>

#include <climits>
#include <memory>
#include <utility>

namespace {

// A WAV file decoded by SDL to PCM (SDL also expands Microsoft ADPCM).
struct DecodedWav {
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 length = 0;

  DecodedWav() = default;
  DecodedWav(const DecodedWav&) = delete;
  DecodedWav& operator=(const DecodedWav&) = delete;
  ~DecodedWav() { SDL_FreeWAV(samples); }
};

std::unique_ptr<DecodedWav> Decode(const Bytes& wav) {
  if (wav.empty() || wav.size() > static_cast<size_t>(INT_MAX)) {
    return nullptr;
  }
  auto decoded = std::make_unique<DecodedWav>();
  SDL_RWops* stream = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  if (!SDL_LoadWAV_RW(stream, 1, &decoded->spec, &decoded->samples, &decoded->length)) {
    decoded->samples = nullptr;
    return nullptr;
  }
  return decoded;
}

bool SameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
  return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}

// One output device, opened lazily in the format of the sound to play and
// fed through SDL's queue, which keeps its own copy of the samples and plays
// them on SDL's audio thread.
class SoundPlayer {
 public:
  SoundPlayer() = default;
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;
  ~SoundPlayer() {
    CloseDevice();
    if (audioStarted_) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }

  void Play(const Bytes& wav) {
    Stop();
    const std::unique_ptr<DecodedWav> sound = Decode(wav);
    if (sound && OpenDeviceFor(sound->spec)) {
      SDL_QueueAudio(device_, sound->samples, sound->length);
      SDL_PauseAudioDevice(device_, 0);
    }
  }

  bool Playing() const { return device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0; }

 private:
  void Stop() {
    if (device_ != 0) {
      SDL_ClearQueuedAudio(device_);
    }
  }

  bool StartAudio() {
    if (!audioTried_) {
      audioTried_ = true;
      audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    return audioStarted_;
  }

  bool OpenDeviceFor(const SDL_AudioSpec& format) {
    if (device_ != 0 && SameFormat(deviceFormat_, format)) {
      return true;
    }
    CloseDevice();
    if (!StartAudio()) {
      return false;
    }
    SDL_AudioSpec wanted = format;
    wanted.samples = 2048;
    wanted.callback = nullptr;
    wanted.userdata = nullptr;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    deviceFormat_ = format;
    return device_ != 0;
  }

  void CloseDevice() {
    if (device_ != 0) {
      SDL_CloseAudioDevice(device_);
      device_ = 0;
    }
  }

  bool audioTried_ = false;
  bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec deviceFormat_{};
};

SoundPlayer& Player() {
  static SoundPlayer player;
  return player;
}

std::function<void(const Bytes&)>& Observer() {
  static std::function<void(const Bytes&)> observer;
  return observer;
}

}  // namespace

void PlaySoundBytes(const Bytes& wav) {
  if (Observer()) {
    Observer()(wav);
  }
  Player().Play(wav);
}

void SetSoundObserver(std::function<void(const Bytes& wav)> observer) {
  Observer() = std::move(observer);
}

bool IsPlayableWav(const Bytes& wav) { return Decode(wav) != nullptr; }

bool IsSoundPlaying() { return Player().Playing(); }
