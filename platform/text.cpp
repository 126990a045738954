#include "platform/text.h"

#include <locale.h>

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// One stateless converter per thread: GBK through ICU, unencodable
// characters become '?' and undecodable bytes U+FFFD.
QStringEncoder& GbkEncoder() {
  thread_local QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
  return encoder;
}

QStringDecoder& GbkDecoder() {
  thread_local QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
  return decoder;
}

int GbkLength(const QString& character) {
  if (character.size() == 1 && character.front().unicode() < 0x80) {
    return 1;
  }
  const QByteArray gbk = GbkEncoder().encode(character);
  return static_cast<int>(gbk.size());
}

// Full-width digits, point and signs as typed with a Chinese input method.
QChar Halfwidth(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'０' && u <= u'９') {
    return QChar(u'0' + (u - u'０'));
  }
  switch (u) {
    case u'．':
      return QChar(u'.');
    case u'－':
      return QChar(u'-');
    case u'＋':
      return QChar(u'+');
    default:
      return c;
  }
}

// The decimal number at the start of the text (after blanks) in plain ASCII:
// sign, digits, point, digits, and an exponent when digits follow the 'e'.
std::string LeadingNumber(const std::string& text) {
  const QString source = QString::fromStdString(text);
  qsizetype i = 0;
  while (i < source.size() && source[i].isSpace()) {
    ++i;
  }
  auto peek = [&](qsizetype at) {
    return at < source.size() ? Halfwidth(source[at]).toLatin1() : '\0';
  };
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };

  std::string number;
  if (peek(i) == '+' || peek(i) == '-') {
    number += peek(i++);
  }
  int mantissaDigits = 0;
  for (; isDigit(peek(i)); ++i, ++mantissaDigits) {
    number += peek(i);
  }
  if (peek(i) == '.') {
    number += peek(i++);
    for (; isDigit(peek(i)); ++i, ++mantissaDigits) {
      number += peek(i);
    }
  }
  if (mantissaDigits == 0) {
    return {};
  }
  if (peek(i) == 'e' || peek(i) == 'E') {
    qsizetype digitsAt = i + 1;
    if (peek(digitsAt) == '+' || peek(digitsAt) == '-') {
      ++digitsAt;
    }
    if (isDigit(peek(digitsAt))) {
      for (qsizetype j = i; j < digitsAt; ++j) {
        number += peek(j);
      }
      for (i = digitsAt; isDigit(peek(i)); ++i) {
        number += peek(i);
      }
    }
  }
  return number;
}

// The shortest %g-style text with the given significant digits; a negative
// zero is shown as 0.
template <typename Number>
std::string GeneralText(Number value, int digits) {
  if (value == 0) {
    return "0";
  }
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string TextLeft(const std::string& text, int byteCount) {
  const QString source = QString::fromStdString(text);
  qsizetype end = 0;
  int used = 0;
  while (end < source.size()) {
    const qsizetype length = source[end].isHighSurrogate() && end + 1 < source.size() ? 2 : 1;
    used += GbkLength(source.mid(end, length));
    if (used > byteCount) {
      break;
    }
    end += length;
  }
  return source.left(end).toStdString();
}

float ToFloat(const std::string& text) {
  const std::string number = LeadingNumber(text);
  if (number.empty()) {
    return 0.0f;
  }
  // strtof_l with the C locale: the user's locale must not change the point,
  // and out-of-range values give infinity or zero as IEEE rounding does.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtof_l(number.c_str(), nullptr, cLocale);
}

std::string ToText(int32_t value) { return std::to_string(value); }

std::string ToText(float value) { return GeneralText(value, 6); }

std::string ToText(double value) { return GeneralText(value, 13); }

double RoundValue(double value, int places) {
  const double scale = std::pow(10.0, places);
  const double magnitude = std::floor(std::fabs(value) * scale + 1e-12 + 0.5) / scale;
  if (magnitude == 0) {
    return 0.0;
  }
  return value < 0 ? -magnitude : magnitude;
}

double AbsValue(double value) { return std::fabs(value); }

Bytes EncodeGbk(const std::string& text) {
  const QByteArray gbk = GbkEncoder().encode(QString::fromStdString(text));
  return Bytes(gbk.constData(), static_cast<size_t>(gbk.size()));
}

std::string DecodeGbk(const Bytes& gbk) {
  // The converter keeps a lead byte at the end back, waiting for its second
  // byte; a zero byte after the text makes it give U+FFFD for it, and the
  // zero itself comes out as the last character.
  const Bytes terminated = gbk + '\0';
  QString text = GbkDecoder().decode(
      QByteArrayView(terminated.data(), static_cast<qsizetype>(terminated.size())));
  text.chop(1);
  return text.toStdString();
}
