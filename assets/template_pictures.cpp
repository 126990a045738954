// Kept apart from the accessors so that a program reading the assets without
// a drawing board does not need the board's code.
#include "assets/assets.h"
#include "platform/cartoon_box.h"

namespace assets {

void LoadTemplatePictures(CartoonBox& board) {
  board.Template(1).SetPicture(BodyTemplatePicture());
  board.Template(2).SetPicture(MinusTerminalPicture());
  board.Template(3).SetPicture(PlusTerminalPicture());
  board.Template(4).SetPicture(HandleTemplatePicture());
  board.Template(5).SetPicture(SliderPicture());
  board.Template(6).SetPicture(RotorPicture());
  board.Template(7).SetPicture(NeedlePicture());
}

}  // namespace assets
