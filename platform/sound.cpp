#include "platform/sound.h"

#include <SDL.h>

#include <climits>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/wav_chunks.h"

namespace {

// Every sound is converted to this one output format, so the device is opened
// once: re-opening it for another format stalls the window for a good part of a second.
constexpr int kOutputRate = 44100;
constexpr SDL_AudioFormat kOutputFormat = AUDIO_S16SYS;
constexpr Uint8 kOutputChannels = 2;
// The program plays a handful of sounds; a cache this size never evicts one of them.
constexpr size_t kMaxCachedSounds = 16;

using Samples = std::vector<Uint8>;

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

// SDL sizes its buffers from the chunk lengths, so those are checked first.
std::unique_ptr<DecodedWav> Decode(const Bytes& wav) {
  if (wav.size() > static_cast<size_t>(INT_MAX) || !WavChunksFit(wav)) return nullptr;
  auto decoded = std::make_unique<DecodedWav>();
  SDL_RWops* stream = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  if (!SDL_LoadWAV_RW(stream, 1, &decoded->spec, &decoded->samples, &decoded->length)) {
    decoded->samples = nullptr;
    return nullptr;
  }
  return decoded;
}

// Empty when the sound cannot be converted.
Samples InOutputFormat(const DecodedWav& sound) {
  SDL_AudioStream* stream =
      SDL_NewAudioStream(sound.spec.format, sound.spec.channels, sound.spec.freq, kOutputFormat,
                         kOutputChannels, kOutputRate);
  if (!stream) return {};
  Samples converted;
  if (SDL_AudioStreamPut(stream, sound.samples, int(sound.length)) == 0 &&
      SDL_AudioStreamFlush(stream) == 0) {
    converted.resize(size_t(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, converted.data(), int(converted.size()));
    converted.resize(got > 0 ? size_t(got) : 0);
  }
  SDL_FreeAudioStream(stream);
  return converted;
}

// One output device in the fixed format, fed through SDL's queue, which keeps
// its own copy of the samples and plays them on SDL's audio thread.
class SoundPlayer {
 public:
  SoundPlayer() = default;
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;
  ~SoundPlayer() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(const Bytes& wav) {
    if (!OpenDevice()) return;
    const Samples& samples = Converted(wav);
    // Started again before any of it was played, the sound is queued from its
    // start already: a redraw starts the sound of every ringing bell in turn.
    if (&samples == queued_ && SDL_GetQueuedAudioSize(device_) == samples.size()) return;
    SDL_ClearQueuedAudio(device_);
    if (!samples.empty()) SDL_QueueAudio(device_, samples.data(), Uint32(samples.size()));
    queued_ = &samples;
  }

  bool Playing() const { return device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0; }

 private:
  const Samples& Converted(const Bytes& wav) {
    auto found = converted_.find(wav);
    if (found != converted_.end()) return found->second;
    if (converted_.size() >= kMaxCachedSounds) {
      converted_.clear();
      queued_ = nullptr;
    }
    const std::unique_ptr<DecodedWav> sound = Decode(wav);
    return converted_.emplace(wav, sound ? InOutputFormat(*sound) : Samples()).first->second;
  }

  // Tried once: a machine without sound stays silent without trying again at every sound.
  bool OpenDevice() {
    if (deviceTried_) return device_ != 0;
    deviceTried_ = true;
    // SDL would otherwise take over SIGINT and SIGTERM, and the program
    // could no longer be ended by them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!audioStarted_) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kOutputRate;
    wanted.format = kOutputFormat;
    wanted.channels = kOutputChannels;
    wanted.samples = 2048;
    // With no changes allowed, SDL converts to whatever the hardware takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
    return device_ != 0;
  }

  bool deviceTried_ = false;
  bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::unordered_map<Bytes, Samples> converted_;
  const Samples* queued_ = nullptr;  // the samples last queued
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
