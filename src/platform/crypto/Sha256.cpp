/*
 * Hashes a byte run with SHA-256 in one OpenSSL call; a failure or unexpected length is logged,
 * and the array is still returned.
 */
#include "platform/crypto/Sha256.h"

#include <openssl/evp.h>

#include "platform/engine/Log.h"

namespace engine {

Sha256::Digest Sha256::Of(std::span<const std::uint8_t> data) {
  Digest digest{};
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != digest.size()) {
    Log::Error("SHA-256 digest failed in OpenSSL");
  }
  return digest;
}

}  // namespace engine
