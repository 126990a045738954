/*
 * Gives each test its own board and a list of the sounds played while it runs. A test places a
 * component, sets its electrical values through Drive, refreshes it, then reads the result back
 * through Object, Position, Shown or the sound list. Drive only calls setters, so the refresh has
 * to follow it.
 */
#pragma once
// A real drawing board with the program's templates, for the model's tests.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "platform/cartoon_box.h"
#include "platform/sound.h"

class BoardFixture : public ::testing::Test {
 protected:
  // Set up here and not in SetUp, so a derived fixture's constructor can already place components,
  // as BellTest does.
  BoardFixture() {
    board.resize(790, 562);
    assets::LoadTemplatePictures(board);
    SetSoundObserver([this](const Bytes& wav) { sounds.push_back(wav); });
  }
  // The observer captures this fixture, so it must be cleared before the sound list it writes to
  // is destroyed.
  ~BoardFixture() override { SetSoundObserver({}); }

  const BoardObject& Object(int id) const {
    const BoardObject* object = board.FindObject(id);
    if (object == nullptr) ADD_FAILURE() << "no board object " << id;
    // An unknown id fails the test but still yields a valid empty object; being static, it
    // outlives the call that returns a reference to it.
    static const BoardObject kMissing;
    return object != nullptr ? *object : kMissing;
  }
  std::pair<int, int> Position(int id) const { return {Object(id).x, Object(id).y}; }

  // The asset's name for the picture an object shows, so failures read as names.
  std::string Shown(int id) const { return PictureName(Object(id).picture); }

  // Pictures are matched by their bytes, and the first match in the table wins, so assets with
  // equal bytes would share the earlier name.
  static std::string PictureName(const Bytes& picture) {
    static const std::pair<const char*, const Bytes& (*)()> kPictures[] = {
        {"PowerSourcePicture", assets::PowerSourcePicture},
        {"DarkBulbPicture", assets::DarkBulbPicture},
        {"DimBulbPicture", assets::DimBulbPicture},
        {"MediumBulbPicture", assets::MediumBulbPicture},
        {"BrightBulbPicture", assets::BrightBulbPicture},
        {"BurstBulbPicture", assets::BurstBulbPicture},
        {"OpenSwitchPicture", assets::OpenSwitchPicture},
        {"ClosedSwitchPicture", assets::ClosedSwitchPicture},
        {"ResistorPicture", assets::ResistorPicture},
        {"GlowingResistorPicture", assets::GlowingResistorPicture},
        {"AmmeterPicture", assets::AmmeterPicture},
        {"VoltmeterPicture", assets::VoltmeterPicture},
        {"NeedlePicture", assets::NeedlePicture},
        {"MotorPicture", assets::MotorPicture},
        {"RotorPicture", assets::RotorPicture},
        {"RheostatPicture", assets::RheostatPicture},
        {"SliderPicture", assets::SliderPicture},
        {"BellPicture", assets::BellPicture},
        {"PlusTerminalPicture", assets::PlusTerminalPicture},
        {"MinusTerminalPicture", assets::MinusTerminalPicture},
        {"HandlePicture1", assets::HandlePicture1},
        {"HandlePicture2", assets::HandlePicture2},
        {"HandleTemplatePicture", assets::HandleTemplatePicture},
    };
    for (const auto& [name, bytes] : kPictures)
      if (bytes() == picture) return name;
    return picture.empty() ? "no picture" : "an unknown picture";
  }

  // Gives a placed component the terminal potentials and the current a solve writes; with a
  // working resistance of 1 the refresh's current is potential1 - potential2 exactly.
  template <typename Kind>
  static void Drive(Kind& component, float potential1, float potential2 = 0, float resistance = 1,
                    float solved = 0) {
    component.SetPotential1(potential1);
    component.SetPotential2(potential2);
    component.SetResistance(resistance);
    component.SetCurrent(solved);
  }

  // As a base-class member it is built before, and destroyed after, the components a derived
  // fixture keeps on it.
  CartoonBox board;
  std::vector<Bytes> sounds;
};
