#include "platform/crypto/Aes256Cbc.h"

#include <openssl/evp.h>

#include <climits>
#include <mutex>

#include "platform/engine/Log.h"

namespace engine {
namespace {

constexpr size_t kBlockSize = 16;

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

struct CipherDeleter {
  void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};

// Fetched from the provider once: a fetch per use costs more than encrypting a short text.
// Contexts keep their own reference, so they may outlive it.
const EVP_CIPHER* FetchedAes256Cbc() {
  static const std::unique_ptr<EVP_CIPHER, CipherDeleter> cipher(
      EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr));
  return cipher.get();
}

// A context holding the key schedule of one direction, or null when OpenSSL cannot make one.
CipherContext KeyedContext(const Aes256Cbc::Key& key, bool encrypt) {
  const EVP_CIPHER* cipher = FetchedAes256Cbc();
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!cipher || !context ||
      EVP_CipherInit_ex2(context.get(), cipher, key.data(), nullptr, encrypt ? 1 : 0, nullptr) !=
          1) {
    return nullptr;
  }
  return context;
}

}  // namespace

struct Aes256Cbc::Contexts {
  explicit Contexts(const Key& key)
      : encrypt(KeyedContext(key, true)), decrypt(KeyedContext(key, false)) {}

  std::mutex mutex;
  CipherContext encrypt;
  CipherContext decrypt;
};

Aes256Cbc::Aes256Cbc(const Key& key, const Iv& iv)
    : _key(key), _iv(iv), _contexts(std::make_unique<Contexts>(key)) {}

Aes256Cbc::Aes256Cbc(const Aes256Cbc& other) : Aes256Cbc(other._key, other._iv) {}

Aes256Cbc& Aes256Cbc::operator=(const Aes256Cbc& other) {
  if (this != &other) {
    _key = other._key;
    _iv = other._iv;
    _contexts = std::make_unique<Contexts>(_key);
  }
  return *this;
}

Aes256Cbc::~Aes256Cbc() = default;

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
  std::lock_guard lock(_contexts->mutex);
  EVP_CIPHER_CTX* context = encrypt ? _contexts->encrypt.get() : _contexts->decrypt.get();
  if (!context || input.size() > INT_MAX - kBlockSize) return std::nullopt;
  // Only the IV is set again: it also clears what a previous call left, a failed one included.
  if (EVP_CipherInit_ex2(context, nullptr, nullptr, _iv.data(), -1, nullptr) != 1)
    return std::nullopt;
  Bytes output(input.size() + kBlockSize);
  int written = 0;
  int finalWritten = 0;
  if (EVP_CipherUpdate(context, output.data(), &written, input.data(),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context, output.data() + written, &finalWritten) != 1) {
    return std::nullopt;
  }
  output.resize(static_cast<size_t>(written + finalWritten));
  return output;
}

}  // namespace engine
