#pragma once
// A hidden template of the drawing board (动画物体1 … 动画物体7): board objects
// are created from it and take the picture it holds at that moment.
#include <string>

#include "platform/bytes.h"
#include "platform/picture_decoder.h"

class CartoonObject {
 public:
  explicit CartoonObject(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  // The `picture` property: a whole BMP, GIF or JPEG file, held shared.
  void SetPicture(const Bytes& file) { picture_ = &SharePicture(file); }
  const Bytes& Picture() const { return picture_ ? picture_->File() : kNoPicture; }
  // What objects made now take; nullptr before a picture was set.
  const SharedPicture* Shared() const { return picture_; }

 private:
  static inline const Bytes kNoPicture;
  std::string name_;
  const SharedPicture* picture_ = nullptr;
};
