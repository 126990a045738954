/*
 * Decodes a JPEG held in memory into an RGB888 QImage through libjpeg. Decompress turns libjpeg's
 * fatal errors into a false result by way of a long jump, and ReadJpeg answers that with a null
 * image, so a partly filled picture is not passed on.
 */
#include "platform/jpeg_reader.h"

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

namespace {

// libjpeg's default error handler ends the process; this one jumps back.
struct ErrorManager {
  // Must stay the first member: libjpeg knows only a pointer to this base, and JumpOnError casts
  // it back to the whole struct.
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

void JumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void IgnoreMessage(j_common_ptr) {}

// Only plain C objects live in this frame, so the long jump skips no
// destructor; the image is written through the caller's pointer.
bool Decompress(const unsigned char* data, unsigned long size, JDIMENSION maxSide, QImage* out) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpOnError;
  errors.base.output_message = IgnoreMessage;
  // Gives 0 when set and 1 when JumpOnError comes back here, so it has to precede the libjpeg
  // calls that can fail.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  if (info.image_width > maxSide || info.image_height > maxSide) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Three bytes per pixel, matching Format_RGB888 below; a file libjpeg cannot convert to RGB ends
  // in the error jump.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  *out = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
  if (out->isNull()) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    // QImage pads rows to four bytes (5 pixels are 15 bytes in a 16-byte row), so each row's
    // address comes from scanLine.
    JSAMPROW row = out->scanLine(int(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

bool LooksLikeJpeg(const char* data, size_t size) {
  // The size test comes first so short input is not read past its end; the casts matter because a
  // signed char would never equal 0xFF.
  return size >= 2 && static_cast<unsigned char>(data[0]) == 0xFF &&
         static_cast<unsigned char>(data[1]) == 0xD8;
}

QImage ReadJpeg(const char* data, size_t size, int maxSide) {
  QImage image;
  if (!Decompress(reinterpret_cast<const unsigned char*>(data), static_cast<unsigned long>(size),
                  JDIMENSION(std::max(maxSide, 0)), &image))
    return QImage();
  return image;
}
