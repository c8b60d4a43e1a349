#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>

namespace engine {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<bool, 256> kInAlphabet = [] {
  std::array<bool, 256> in{};
  for (char c : kAlphabet) in[static_cast<unsigned char>(c)] = true;
  return in;
}();

// OpenSSL's block decoder skips surrounding blanks and misplaced padding; this
// accepts only whole quads of the alphabet with at most two '=' at the very end.
bool IsStrictBase64(std::string_view text) {
  if (text.size() % 4 != 0) return false;
  std::string_view body = text;
  if (body.ends_with("==")) {
    body.remove_suffix(2);
  } else if (body.ends_with('=')) {
    body.remove_suffix(1);
  }
  return std::all_of(body.begin(), body.end(),
                     [](char c) { return kInAlphabet[static_cast<unsigned char>(c)]; });
}

size_t PaddingOf(std::string_view text) {
  if (text.ends_with("==")) return 2;
  return text.ends_with('=') ? 1 : 0;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> data) {
  std::string text(4 * ((data.size() + 2) / 3), '\0');
  // EVP_EncodeBlock also writes a terminating NUL, which the string already owns.
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(),
                                      static_cast<int>(data.size()));
  text.resize(static_cast<size_t>(written));
  return text;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
  if (!IsStrictBase64(text) || text.size() > INT_MAX) return std::nullopt;
  Bytes bytes(3 * text.size() / 4 + 1);
  const int decoded =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size()));
  if (decoded < 0) return std::nullopt;
  // The block decoder counts the bytes that padding stands for; drop them.
  bytes.resize(static_cast<size_t>(decoded) - PaddingOf(text));
  return bytes;
}

}  // namespace engine
