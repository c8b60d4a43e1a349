#include "kit/net/TextDecoding.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace RVKit {

namespace {

struct ByteOrderMark {
  std::string_view bytes;
  const char* encoding;  // as iconv names it; null for UTF-8
};

// Longest first: the UTF-32LE mark begins with the UTF-16LE one.
constexpr std::array<ByteOrderMark, 5> kMarks{{
    {std::string_view("\xFF\xFE\x00\x00", 4), "UTF-32LE"},
    {std::string_view("\x00\x00\xFE\xFF", 4), "UTF-32BE"},
    {std::string_view("\xEF\xBB\xBF", 3), nullptr},
    {std::string_view("\xFF\xFE", 2), "UTF-16LE"},
    {std::string_view("\xFE\xFF", 2), "UTF-16BE"},
}};

NetResult<std::string> Convert(std::string_view text, const char* encoding) {
  iconv_t cd = iconv_open("UTF-8", encoding);
  if (cd == reinterpret_cast<iconv_t>(-1))
    return {{}, std::string("no converter from ") + encoding + ": " + std::strerror(errno)};
  std::string out(text.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char* at = out.data();
  size_t outLeft = out.size();
  const size_t done = iconv(cd, &in, &inLeft, &at, &outLeft);
  const int failure = errno;
  iconv_close(cd);
  if (done == static_cast<size_t>(-1))
    return {{}, std::string("the body is not valid ") + encoding + ": " + std::strerror(failure)};
  out.resize(out.size() - outLeft);
  return {std::move(out), {}};
}

}  // namespace

NetResult<std::string> DecodeText(std::string_view body) {
  for (const ByteOrderMark& mark : kMarks) {
    if (!body.starts_with(mark.bytes)) continue;
    const std::string_view text = body.substr(mark.bytes.size());
    if (!mark.encoding) return {std::string(text), {}};
    return Convert(text, mark.encoding);
  }
  return {std::string(body), {}};
}

}  // namespace RVKit
