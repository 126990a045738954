#include "platform/sound.h"

#include <gtest/gtest.h>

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

Bytes PcmWav(uint16_t channels, uint16_t bits, uint32_t frames) {
  const uint32_t rate = 8000;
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

}  // namespace
