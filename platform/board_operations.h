#pragma once
// The drawing-board operations the circuit code calls, each taking the board first.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/cartoon_box.h"

int BoardCreateObject(CartoonBox& board, const CartoonObject& from, int x, int y);
void BoardDestroyObjects(CartoonBox& board, std::initializer_list<int> ids);
// Removes every object at once; ids are handed out from 1 again.
void BoardLoadContent(CartoonBox& board, const Bytes& content = {});

void BoardMoveObject(CartoonBox& board, int id, int x, int y);
int BoardGetObjectLeft(const CartoonBox& board, int id);  // 0 for an unknown id
int BoardGetObjectTop(const CartoonBox& board, int id);
int BoardGetObjectWidth(const CartoonBox& board, int id);  // of the current picture
int BoardGetObjectHeight(const CartoonBox& board, int id);

// transparent: kTopLeftTransparent (-2) makes the top-left pixel's colour
// transparent; kNoTransparentColour, none.
void BoardSetObjectPicture(CartoonBox& board, int id, const Bytes& file,
                           int transparent = kNoTransparentColour);
void BoardSetObjectText(CartoonBox& board, int id, const std::string& text);
void BoardSetObjectTransparency(CartoonBox& board, int id, int percent);
void BoardSetObjectZoom(CartoonBox& board, int id, int thousandths);
void BoardSetObjectRotatable(CartoonBox& board, int id, bool rotatable);
void BoardSetObjectAngle(CartoonBox& board, int id, int degrees);
void BoardStartRotation(CartoonBox& board, int id, int degreesPerStep, int intervalMs);
void BoardStopRotation(CartoonBox& board, int id);

void BoardClearCanvas(CartoonBox& board);
void BoardDrawLine(CartoonBox& board, int x1, int y1, int x2, int y2);
// Draws every line as BoardDrawLine draws it, under one painter: the redraw's
// wires. A line wholly off the canvas is passed over, as it would not show.
struct BoardLine {
  int x1, y1, x2, y2;
};
void BoardDrawLines(CartoonBox& board, const std::vector<BoardLine>& lines);
void BoardDrawRectangle(CartoonBox& board, int x1, int y1, int x2, int y2);
void BoardDrawText(CartoonBox& board, int x, int y, const std::string& text);
