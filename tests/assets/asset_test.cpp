// Every embedded picture decodes through the board's own decoder with the
// format, size and transparent colour the program relies on, and every sound
// carries the encoding the player is given.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "assets/assets.h"
#include "platform/cartoon_box.h"
#include "platform/picture_decoder.h"

namespace {

enum class Format { kBmp, kGif, kJpeg, kPng };

// rfind with position 0 can match at the very start alone, which makes it a starts-with test; a
// file shorter than the magic simply fails it.
bool HasMagic(const Bytes& file, Format format) {
  switch (format) {
    case Format::kBmp:
      return file.rfind("BM", 0) == 0;
    case Format::kGif:
      return file.rfind("GIF89a", 0) == 0;
    case Format::kJpeg:
      return file.rfind("\xFF\xD8\xFF", 0) == 0;
    case Format::kPng:
      return file.rfind("\x89PNG\r\n\x1A\n", 0) == 0;
  }
  return false;
}

// Reading past the end gives 0 instead of failing, so the parsers below can look ahead without
// checking the length first. The cast keeps bytes from 0x80 up from turning negative.
uint8_t At(const Bytes& file, size_t i) { return i < file.size() ? uint8_t(file[i]) : 0; }

// The transparent index of the first Graphic Control Extension, if it sets one.
std::optional<int> GifTransparentIndex(const Bytes& gif) {
  // The 6-byte signature and the 7-byte screen descriptor come first. Bit 0x80 of byte 10
  // announces a global colour table, whose size is in the low three bits: 7 means 3 << 8 = 768
  // bytes, so the blocks begin at 781.
  size_t i = 13;
  if (At(gif, 10) & 0x80) i += 3u << ((At(gif, 10) & 7) + 1);
  // 0x21 introduces an extension. The search ends at the first other block, normally the image
  // itself, so an extension after that is not seen.
  while (i < gif.size() && At(gif, i) == 0x21) {
    if (At(gif, i + 1) == 0xF9 && At(gif, i + 2) == 4) {
      // Bit 0 of the flags says whether a transparent index is set. The two bytes after the flags
      // are the delay, which puts the index at i + 6.
      if (At(gif, i + 3) & 1) return At(gif, i + 6);
      return std::nullopt;
    }
    // Past the introducer and label come sub-blocks, a length byte and that many bytes of data, up
    // to a zero length. In a truncated file At supplies that zero, so the inner loop still ends.
    i += 2;
    while (At(gif, i) != 0) i += At(gif, i) + 1;
    ++i;
  }
  return std::nullopt;
}

// One row of the picture table. The pictures are held as functions, so the table itself loads
// nothing.
struct PictureCase {
  const char* name;
  const Bytes& (*bytes)();
  Format format;
  int width, height;
  int transparentIndex;  // -1: the GIF sets none
};

// Also fills the column for the other formats, where the index is not compared.
constexpr int kNone = -1;

// clang-format off
const PictureCase kPictures[] = {
  {"PowerSource",     assets::PowerSourcePicture,     Format::kBmp,  161,  48, kNone},
  {"DarkBulb",        assets::DarkBulbPicture,        Format::kBmp,   63,  61, kNone},
  {"DimBulb",         assets::DimBulbPicture,         Format::kBmp,   63,  61, kNone},
  {"MediumBulb",      assets::MediumBulbPicture,      Format::kBmp,   63,  61, kNone},
  {"BrightBulb",      assets::BrightBulbPicture,      Format::kBmp,   63,  61, kNone},
  {"BurstBulb",       assets::BurstBulbPicture,       Format::kGif,   63,  61, 255},
  {"OpenSwitch",      assets::OpenSwitchPicture,      Format::kGif,   77,  68, 255},
  {"ClosedSwitch",    assets::ClosedSwitchPicture,    Format::kGif,   77,  68, 255},
  {"Resistor",        assets::ResistorPicture,        Format::kGif,   89,  35, 255},
  {"GlowingResistor", assets::GlowingResistorPicture, Format::kGif,   89,  35, 255},
  {"Ammeter",         assets::AmmeterPicture,         Format::kGif,  150, 213, 255},
  {"Voltmeter",       assets::VoltmeterPicture,       Format::kGif,  150, 213, 255},
  {"Needle",          assets::NeedlePicture,          Format::kGif,  150, 213, 255},
  {"Motor",           assets::MotorPicture,           Format::kGif,   60,  60, 255},
  {"Rotor",           assets::RotorPicture,           Format::kGif,   60,  60, 132},
  {"Rheostat",        assets::RheostatPicture,        Format::kGif,  221,  74, 249},
  {"Slider",          assets::SliderPicture,          Format::kGif,  221,  74, 157},
  {"Bell",            assets::BellPicture,            Format::kGif,   77,  75, 255},
  {"PlusTerminal",    assets::PlusTerminalPicture,    Format::kBmp,   12,  16, kNone},
  {"MinusTerminal",   assets::MinusTerminalPicture,   Format::kBmp,   13,  15, kNone},
  {"Handle1",         assets::HandlePicture1,         Format::kGif,   10,  10, kNone},
  {"Handle2",         assets::HandlePicture2,         Format::kGif,   10,  10, kNone},
  {"BodyTemplate",    assets::BodyTemplatePicture,    Format::kGif,   40,  39, kNone},
  {"HandleTemplate",  assets::HandleTemplatePicture,  Format::kJpeg,  50,  10, kNone},
  {"WindowIcon",      assets::WindowIcon,             Format::kPng,   32,  32, kNone},
};
// clang-format on

class PictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, DecodesWithItsFormatSizeAndTransparentIndex) {
  const PictureCase& c = GetParam();
  const Bytes& file = c.bytes();
  // Asserted first because GifTransparentIndex reads fixed GIF offsets and would give a
  // meaningless answer for another format.
  ASSERT_TRUE(HasMagic(file, c.format));
  const QImage image = DecodePicture(file);
  EXPECT_EQ(image.width(), c.width);
  EXPECT_EQ(image.height(), c.height);
  if (c.format == Format::kGif) {
    EXPECT_EQ(GifTransparentIndex(file).value_or(kNone), c.transparentIndex);
  }
  // The top-left corner is background in every picture, so that making its
  // colour transparent clears the background.
  EXPECT_EQ(qAlpha(MaskedPicture(file, kTopLeftTransparent).pixel(0, 0)), 0);
}

// The two points are the top-left corners of the markers within the body picture, not the posts
// themselves.
struct BodyCase {
  const char* name;
  const Bytes& (*bytes)();
  QPoint terminal1, terminal2;
};

// clang-format off
const BodyCase kBodies[] = {
  {"PowerSource",     assets::PowerSourcePicture,     {148,  14}, {  2,  16}},
  {"DarkBulb",        assets::DarkBulbPicture,        { 50,  37}, {  3,  37}},
  {"BrightBulb",      assets::BrightBulbPicture,      { 50,  37}, {  3,  37}},
  {"BurstBulb",       assets::BurstBulbPicture,       { 50,  37}, {  3,  37}},
  {"OpenSwitch",      assets::OpenSwitchPicture,      {  8,  40}, { 57,  40}},
  {"ClosedSwitch",    assets::ClosedSwitchPicture,    {  8,  40}, { 57,  40}},
  {"Resistor",        assets::ResistorPicture,        { 77,  10}, {  0,  10}},
  {"GlowingResistor", assets::GlowingResistorPicture, { 77,  10}, {  0,  10}},
  {"Ammeter",         assets::AmmeterPicture,         {122, 188}, { 15, 188}},
  {"Voltmeter",       assets::VoltmeterPicture,       {122, 188}, { 15, 188}},
  {"Motor",           assets::MotorPicture,           { 45,  59}, {  4,  60}},
  {"Rheostat",        assets::RheostatPicture,        {208,   6}, { 55,  56}},
  {"Bell",            assets::BellPicture,            { 45,   0}, { 15,   0}},
};
// clang-format on

class BodyTest : public ::testing::TestWithParam<BodyCase> {};

// Where the program puts a terminal marker the body has drawn its post (for
// the motor, whose markers hang below it, the lead at its bottom edge), and
// the post survives the top-left transparency.
TEST_P(BodyTest, TerminalMarkersLandOnDrawnPosts) {
  const BodyCase& c = GetParam();
  const QImage body = MaskedPicture(c.bytes(), kTopLeftTransparent);
  // Half of each marker's size leads from its corner to its centre: the plus marker is 12 x 16,
  // hence (6, 8), and the minus marker 13 x 15, hence (6, 7) rounded down.
  const QPoint centres[] = {c.terminal1 + QPoint(6, 8), c.terminal2 + QPoint(6, 7)};
  for (QPoint p : centres) {
    // The motor is 60 high and its first marker's centre falls at 59 + 8 = 67, so the bottom row,
    // 59, is tested instead. The other bodies contain their centres and are not affected.
    p.setY(std::min(p.y(), body.height() - 1));
    EXPECT_EQ(qAlpha(body.pixel(p)), 255) << p.x() << "," << p.y();
  }
}

// The row's name becomes part of the test's name, so it must be unique within the table and free
// of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Assets, BodyTest, ::testing::ValuesIn(kBodies),
                         [](const auto& info) { return std::string(info.param.name); });

// The slider and the needle lie over the body: all of them but their own
// drawing must be see-through as the board creates them (no colour given).
TEST(OverlayPictureTest, SeeThroughButForTheirDrawing) {
  // The points at row 12 bracket the block: column 110 is drawn while 96 and 125 are clear. Rows
  // 30 and 35 do the same for the lower end of the contact.
  const QImage slider = MaskedPicture(assets::SliderPicture(), kNoTransparentColour);
  EXPECT_EQ(qAlpha(slider.pixel(110, 12)), 255) << "slider block";
  EXPECT_EQ(qAlpha(slider.pixel(110, 30)), 255) << "contact";
  EXPECT_EQ(qAlpha(slider.pixel(96, 12)), 0);
  EXPECT_EQ(qAlpha(slider.pixel(125, 12)), 0);
  EXPECT_EQ(qAlpha(slider.pixel(110, 35)), 0) << "below the contact";

  // The hub is at (75, 106). The next two points mirror each other, 20 pixels to its left and
  // right and 20 above it, so they show that the picture has the needle resting on the zero side.
  const QImage needle = MaskedPicture(assets::NeedlePicture(), kNoTransparentColour);
  EXPECT_EQ(qAlpha(needle.pixel(75, 106)), 255) << "hub";
  EXPECT_EQ(qAlpha(needle.pixel(55, 86)), 255) << "towards the zero mark";
  EXPECT_EQ(qAlpha(needle.pixel(95, 86)), 0) << "towards full scale";

  // The rotor is 60 x 60, so (30, 30) is its middle, while (2, 2) lies in a corner that a turning
  // shape leaves clear.
  const QImage rotor = MaskedPicture(assets::RotorPicture(), kNoTransparentColour);
  EXPECT_EQ(qAlpha(rotor.pixel(30, 30)), 255) << "shaft";
  EXPECT_EQ(qAlpha(rotor.pixel(2, 2)), 0);
}

INSTANTIATE_TEST_SUITE_P(Assets, PictureTest, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ControlPictureTest, ToolBoxAndFileToolBarPicturesArePngsOfTheirSize) {
  static const char* const kRadios[] = {
      "单选框_选择",   "单选框_移动",   "单选框_删除",    "单选框_导线",   "单选框_电源",
      "单选框_开关",   "单选框_电灯",   "单选框_电阻",    "单选框_变阻器", "单选框_电动机",
      "单选框_电流器", "单选框_电压器", "单选框_电压器1",
  };
  for (const char* radio : kRadios) {
    const Bytes& file = assets::ToolBoxPicture(radio);
    // EXPECT lets the loop go on, so one run names all the radio buttons whose pictures are wrong.
    EXPECT_TRUE(HasMagic(file, Format::kPng)) << radio;
    EXPECT_EQ(DecodePicture(file).size(), QSize(71, 23)) << radio;
  }
  for (int i = 0; i < 15; ++i) {
    const Bytes& file = assets::FileToolBarImage(i);
    ASSERT_TRUE(HasMagic(file, Format::kPng)) << i;
    const QImage image = DecodePicture(file);
    EXPECT_EQ(image.size(), QSize(24, 24)) << i;
    // The tool bar images need their own alpha: ToolBarView decodes them with DecodePicture and
    // names no transparent colour.
    EXPECT_TRUE(image.hasAlphaChannel()) << i;
    EXPECT_EQ(image.depth(), 32) << i;
  }
  // An unknown name and the indexes on either side of 0 to 14 must give empty bytes, which
  // ToolBarView takes as a button without an icon.
  EXPECT_TRUE(assets::ToolBoxPicture("单选框_无").empty());
  EXPECT_TRUE(assets::FileToolBarImage(-1).empty());
  EXPECT_TRUE(assets::FileToolBarImage(15).empty());
}

// Templates count from 1. The whole files are compared, so two templates with exchanged pictures
// fail, such as the minus marker at 2 and the plus marker at 3.
TEST(TemplatePictureTest, EachTemplateGetsItsPicture) {
  CartoonBox board;
  assets::LoadTemplatePictures(board);
  EXPECT_EQ(board.Template(1).Picture(), assets::BodyTemplatePicture());
  EXPECT_EQ(board.Template(2).Picture(), assets::MinusTerminalPicture());
  EXPECT_EQ(board.Template(3).Picture(), assets::PlusTerminalPicture());
  EXPECT_EQ(board.Template(4).Picture(), assets::HandleTemplatePicture());
  EXPECT_EQ(board.Template(5).Picture(), assets::SliderPicture());
  EXPECT_EQ(board.Template(6).Picture(), assets::RotorPicture());
  EXPECT_EQ(board.Template(7).Picture(), assets::NeedlePicture());
}

// Sounds: the fmt chunk, the data size, and a decode by SDL, the player's own.

uint16_t U16(const Bytes& b, size_t i) { return uint16_t(At(b, i) | At(b, i + 1) << 8); }
// Little-endian like U16. The upper half is widened before the shift, since a value from 0x8000 up
// would overflow a signed int when moved 16 bits.
uint32_t U32(const Bytes& b, size_t i) { return U16(b, i) | uint32_t(U16(b, i + 2)) << 16; }

struct Chunk {
  size_t offset = 0;  // of the chunk's data
  uint32_t size = 0;
};

// Finds the first chunk with the four-character tag. The size returned is the stored one, without
// the pad byte.
std::optional<Chunk> FindChunk(const Bytes& wav, const char* tag) {
  // The chunks start after RIFF, the size and WAVE, 12 bytes in all. Lengths are rounded up to
  // even for the step: the bell's 9981 bytes of data take 9982, plus 8 for the header.
  for (size_t i = 12; i + 8 <= wav.size(); i += 8 + ((U32(wav, i + 4) + 1) & ~1u)) {
    if (wav.compare(i, 4, tag) == 0) return Chunk{i + 8, U32(wav, i + 4)};
  }
  return std::nullopt;
}

// The first four numbers are as stored in the fmt chunk, while framesDecoded counts what SDL
// delivers, one frame holding a sample for each channel.
struct SoundCase {
  const char* name;
  const Bytes& (*bytes)();
  int formatTag, channels, rate, bits;
  uint32_t framesDecoded;
};

// clang-format off
const SoundCase kSounds[] = {
  // The burn sound's last block is filled up with silence: 16 blocks of 1012.
  {"ResistorBurn", assets::ResistorBurnSound, 2, 2, 22050,  4, 16192},
  {"Bell",         assets::BellSound,         1, 1, 11025,  8,  9981},
  {"Delete",       assets::DeleteSound,       1, 1, 22050, 16, 11386},
};
// clang-format on

class SoundTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundTest, CarriesItsEncodingAndDecodesToItsLength) {
  const SoundCase& c = GetParam();
  const Bytes& wav = c.bytes();
  ASSERT_EQ(wav.compare(0, 4, "RIFF"), 0);
  ASSERT_EQ(wav.compare(8, 4, "WAVE"), 0);
  // The RIFF size leaves out its own 8-byte header. This is stricter than WavChunksFit, which
  // accepts bytes after the RIFF end.
  EXPECT_EQ(U32(wav, 4), wav.size() - 8);
  const auto fmt = FindChunk(wav, "fmt ");
  // Stops the test before an empty optional is dereferenced below.
  ASSERT_TRUE(fmt);
  EXPECT_EQ(U16(wav, fmt->offset), c.formatTag);
  EXPECT_EQ(U16(wav, fmt->offset + 2), c.channels);
  EXPECT_EQ(U32(wav, fmt->offset + 4), uint32_t(c.rate));
  // Offset 14 follows the byte rate at 8 and the block size at 12, neither of which is checked
  // here.
  EXPECT_EQ(U16(wav, fmt->offset + 14), c.bits);

  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  SDL_RWops* source = SDL_RWFromConstMem(wav.data(), int(wav.size()));
  // The 1 has SDL close the source, whether or not loading succeeds. The samples belong to SDL and
  // go back through SDL_FreeWAV; spec and length stay usable after that.
  ASSERT_TRUE(SDL_LoadWAV_RW(source, 1, &spec, &samples, &length)) << SDL_GetError();
  // The decoded format counts here, not the stored one: the 4-bit stereo ADPCM comes out as 16-bit
  // samples, so a frame is 2 * 2 = 4 bytes and 16192 frames are 64768 bytes.
  const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  SDL_FreeWAV(samples);
  EXPECT_EQ(spec.channels, c.channels);
  EXPECT_EQ(spec.freq, c.rate);
  EXPECT_EQ(length / frameBytes, c.framesDecoded);
}

// The sizes of the PCM sounds; the ADPCM file's tables, and its fact chunk
// with the sound's true length (0.71 s) inside the padded last block.
TEST(SoundLayoutTest, DataSizesAndTheAdpcmTables) {
  EXPECT_EQ(FindChunk(assets::BellSound(), "data")->size, 9981u);
  // 44 bytes of headers, 9981 of data and a pad byte for the odd length make 10026. The delete
  // sound's 22772 bytes are even, so 44 + 22772 = 22816 needs no pad.
  EXPECT_EQ(assets::BellSound().size(), 10026u);
  EXPECT_EQ(FindChunk(assets::DeleteSound(), "data")->size, 22772u);
  EXPECT_EQ(assets::DeleteSound().size(), 22816u);

  const Bytes& adpcm = assets::ResistorBurnSound();
  const auto fmt = FindChunk(adpcm, "fmt ");
  ASSERT_TRUE(fmt);
  // The extra bytes are the samples per block (2), the number of pairs (2) and seven pairs of 4
  // bytes: 2 + 2 + 28 = 32.
  EXPECT_EQ(U16(adpcm, fmt->offset + 16), 32) << "cbSize";
  EXPECT_EQ(U16(adpcm, fmt->offset + 20), 7) << "coefficient pairs";
  // The pairs lie flat, two values each, from offset 22 on. The cast to int16_t below restores the
  // sign: -256 is stored as 0xFF00, which U16 reads as 65280.
  const int16_t kStandard[14] = {256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232};
  for (int i = 0; i < 14; ++i)
    EXPECT_EQ(int16_t(U16(adpcm, fmt->offset + 22 + 2 * i)), kStandard[i]) << i;
  const auto fact = FindChunk(adpcm, "fact");
  ASSERT_TRUE(fact);
  // 15656 frames at 22050 per second are the 0.71 s; the 16192 decoded frames include 536 more
  // from the filled last block.
  EXPECT_EQ(U32(adpcm, fact->offset), 15656u);
}

INSTANTIATE_TEST_SUITE_P(Assets, SoundTest, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
