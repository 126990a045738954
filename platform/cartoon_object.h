#pragma once
// A hidden template of the drawing board (动画物体1 … 动画物体7): board objects
// are created from it and take the picture it holds at that moment.
#include <string>

#include "platform/bytes.h"

class CartoonObject {
 public:
  explicit CartoonObject(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  // The `picture` property: a whole BMP, GIF or JPEG file.
  void SetPicture(Bytes file) { picture_ = std::move(file); }
  const Bytes& Picture() const { return picture_; }

 private:
  std::string name_;
  Bytes picture_;
};
