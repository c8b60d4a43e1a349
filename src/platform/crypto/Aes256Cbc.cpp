/*
 * Sends both directions through Run, which sets up a fresh OpenSSL context per call, so calls
 * share nothing but the key and IV. Encrypt logs a failure and returns empty bytes, which cannot
 * be mistaken for a result because padding makes real output at least one block long. Decrypt
 * reports failure through its empty optional and logs nothing.
 */
#include "platform/crypto/Aes256Cbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "platform/engine/Log.h"

namespace engine {
namespace {

constexpr size_t kBlockSize = 16;

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

}  // namespace

Aes256Cbc::Aes256Cbc(const Key& key, const Iv& iv) : _key(key), _iv(iv) {}

Bytes Aes256Cbc::Encrypt(std::span<const std::uint8_t> plain) const {
  std::optional<Bytes> cipher = Run(plain, true);
  if (!cipher) {
    Log::Error("AES-256-CBC encryption failed in OpenSSL");
    return {};
  }
  return *cipher;
}

std::optional<Bytes> Aes256Cbc::Decrypt(std::span<const std::uint8_t> cipher) const {
  if (cipher.empty() || cipher.size() % kBlockSize != 0) return std::nullopt;
  return Run(cipher, false);
}

std::optional<Bytes> Aes256Cbc::Run(std::span<const std::uint8_t> input, bool encrypt) const {
  CipherContext context(EVP_CIPHER_CTX_new());
  // OpenSSL takes lengths as int, and the output can be a block longer than the input.
  if (!context || input.size() > INT_MAX - kBlockSize) return std::nullopt;
  if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, _key.data(), _iv.data(),
                        encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  Bytes output(input.size() + kBlockSize);
  int written = 0;
  int finalWritten = 0;
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
    // When decrypting, wrong padding shows up here, in the final call.
    return std::nullopt;
  }
  // Encrypting 20 bytes reserves 36; the update writes 16 and the final call 16, so 32 remain.
  output.resize(static_cast<size_t>(written + finalWritten));
  return output;
}

}  // namespace engine
