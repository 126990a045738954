#pragma once
// The program's embedded pictures and sounds, each the bytes of a whole file.
#include "platform/bytes.h"

class CartoonBox;

namespace assets {

// Components (bodies and their extra objects).
const Bytes& PowerSourcePicture();
const Bytes& DarkBulbPicture();
const Bytes& DimBulbPicture();
const Bytes& MediumBulbPicture();
const Bytes& BrightBulbPicture();
const Bytes& BurstBulbPicture();
const Bytes& OpenSwitchPicture();
const Bytes& ClosedSwitchPicture();
const Bytes& ResistorPicture();
const Bytes& GlowingResistorPicture();
const Bytes& AmmeterPicture();
const Bytes& VoltmeterPicture();
const Bytes& NeedlePicture();
const Bytes& MotorPicture();
const Bytes& RotorPicture();
const Bytes& RheostatPicture();
const Bytes& SliderPicture();
const Bytes& BellPicture();

// Terminals, bend handles and the templates' initial pictures.
const Bytes& PlusTerminalPicture();
const Bytes& MinusTerminalPicture();
const Bytes& HandlePicture1();
const Bytes& HandlePicture2();
const Bytes& BodyTemplatePicture();    // 动画物体1, GIF 40 x 39
const Bytes& HandleTemplatePicture();  // 动画物体4, JPEG 50 x 10

// Sounds.
const Bytes& ResistorBurnSound();
const Bytes& BellSound();
const Bytes& DeleteSound();

// Window and controls.
const Bytes& WindowIcon();
// The tool-box radio pictures, by the radio box's objectName (单选框_电源 …).
const Bytes& ToolBoxPicture(const char* radioName);
// The file tool bar's images, 0 to 14.
const Bytes& FileToolBarImage(int index);

// Gives the board's templates 动画物体1 … 动画物体7 their pictures from the form.
void LoadTemplatePictures(CartoonBox& board);

}  // namespace assets
