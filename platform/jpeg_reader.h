#pragma once
// JPEG files read with libjpeg directly.
#include <QImage>
#include <cstddef>

bool LooksLikeJpeg(const char* data, size_t size);
// A null image when the bytes are not a readable JPEG or its header claims a
// side longer than maxSide.
QImage ReadJpeg(const char* data, size_t size, int maxSide);
