#include "platform/sound.h"

#include <gtest/gtest.h>

#include <csignal>
#include <utility>
#include <vector>

#include "platform/bytes.h"

namespace {

Bytes Word(uint16_t value) { return Bytes{char(value & 0xFF), char(value >> 8)}; }
Bytes Dword(uint32_t value) { return ToBytes(static_cast<int32_t>(value)); }

Bytes Riff(const Bytes& format, const Bytes& data) {
  const Bytes body = "WAVEfmt " + Dword(uint32_t(format.size())) + format + "data" +
                     Dword(uint32_t(data.size())) + data;
  return "RIFF" + Dword(uint32_t(body.size())) + body;
}

Bytes PcmWav(uint16_t channels, uint16_t bits, uint32_t frames, uint32_t rate = 8000) {
  const uint16_t frameBytes = uint16_t(channels * bits / 8);
  const Bytes format = Word(1) + Word(channels) + Dword(rate) + Dword(rate * frameBytes) +
                       Word(frameBytes) + Word(bits);
  return Riff(format, Bytes(frames * frameBytes, bits == 8 ? '\x80' : '\0'));
}

// One mono block of Microsoft ADPCM: the standard seven coefficient pairs,
// a block header, then silence.
Bytes AdpcmWav() {
  const uint16_t blockAlign = 32;
  const uint16_t samplesPerBlock = (blockAlign - 7) * 2 + 2;
  const int16_t coefficients[7][2] = {{256, 0}, {512, -256}, {0, 0},     {192, 64},
                                      {240, 0}, {460, -208}, {392, -232}};
  Bytes format = Word(2) + Word(1) + Dword(8000) + Dword(8000 * blockAlign / samplesPerBlock) +
                 Word(blockAlign) + Word(4) + Word(32) + Word(samplesPerBlock) + Word(7);
  for (const auto& pair : coefficients) {
    format += Word(uint16_t(pair[0])) + Word(uint16_t(pair[1]));
  }
  const Bytes block = Bytes(1, '\0') + Word(16) + Word(0) + Word(0) + Bytes(blockAlign - 7, '\0');
  return Riff(format, block);
}

// The file with one little-endian length field overwritten.
Bytes WithDwordAt(Bytes wav, size_t at, uint32_t value) { return wav.replace(at, 4, Dword(value)); }

class SoundTest : public ::testing::Test {
 protected:
  SoundTest() {
    SetSoundObserver([this](const Bytes& wav) { played_.push_back(wav); });
  }
  ~SoundTest() override { SetSoundObserver(nullptr); }
  std::vector<Bytes> played_;
};

TEST_F(SoundTest, DecodesPcmAndMicrosoftAdpcm) {
  EXPECT_TRUE(IsPlayableWav(PcmWav(1, 8, 100)));
  EXPECT_TRUE(IsPlayableWav(PcmWav(2, 16, 100)));
  EXPECT_TRUE(IsPlayableWav(AdpcmWav()));
  EXPECT_FALSE(IsPlayableWav(""));
  EXPECT_FALSE(IsPlayableWav("RIFF\x04\0\0\0WAVE"));
  EXPECT_FALSE(IsPlayableWav(PcmWav(1, 16, 100).substr(0, 30)));
}

TEST_F(SoundTest, PlaysAtOnceAndANewSoundStopsTheOnePlaying) {
  const Bytes second = PcmWav(1, 16, 8000);
  PlaySoundBytes(second);
  EXPECT_TRUE(IsSoundPlaying());  // one second, queued on the dummy device
  PlaySoundBytes("not a wav");
  EXPECT_FALSE(IsSoundPlaying());
  EXPECT_EQ(played_, (std::vector<Bytes>{second, "not a wav"}));
}

// The device keeps one format; each sound is converted to it, odd rates included.
TEST_F(SoundTest, SwitchingBetweenFormatsPlaysEachAtOnce) {
  const Bytes sounds[] = {PcmWav(1, 8, 8000), PcmWav(2, 16, 11025, 11025), AdpcmWav(),
                          PcmWav(1, 16, 7351, 7351), PcmWav(1, 8, 8000)};
  for (const Bytes& wav : sounds) {
    PlaySoundBytes(wav);
    EXPECT_TRUE(IsSoundPlaying()) << played_.size();
  }
}

// Lengths are checked against the bytes before SDL sizes a buffer from them.
TEST_F(SoundTest, ChunkLengthsPastTheEndAreRefused) {
  const Bytes wav = PcmWav(1, 16, 100);  // RIFF size at 4, fmt length at 16, data length at 40
  const std::pair<const char*, Bytes> cases[] = {
      {"RIFF size", WithDwordAt(wav, 4, 0xFFFFFFF0u)},
      {"RIFF size one past", WithDwordAt(wav, 4, uint32_t(wav.size() - 7))},
      {"fmt length", WithDwordAt(wav, 16, 0x7FFFFFFFu)},
      {"data length", WithDwordAt(wav, 40, 0xFFFFFFFFu)},
      {"data length one past", WithDwordAt(wav, 40, 201)},
      {"no data chunk", "RIFF" + Dword(28) + "WAVEfmt " + Dword(16) + wav.substr(20, 16)},
  };
  ASSERT_TRUE(IsPlayableWav(wav));
  for (const auto& [name, broken] : cases) {
    EXPECT_FALSE(IsPlayableWav(broken)) << name;
    PlaySoundBytes(PcmWav(1, 16, 8000));
    PlaySoundBytes(broken);
    EXPECT_FALSE(IsSoundPlaying()) << name;
  }
}

// SDL's audio start would otherwise install handlers that only queue a quit event.
TEST(SoundDeathTest, SigtermStillEndsTheProcessAfterASound) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        PlaySoundBytes(PcmWav(1, 8, 800));
        std::raise(SIGTERM);
      },
      ::testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
