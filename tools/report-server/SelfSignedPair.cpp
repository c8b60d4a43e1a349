/*
 * Makes the server's own certificate and key and stores them as PEM files. EnsureSelfSignedPair
 * leaves a complete pair alone; otherwise it generates a key, has SelfSigned build and sign a
 * certificate around it, and writes both through WriteFile. OpenSSL objects are held in Owned
 * pointers, so early returns free them.
 */
#include "SelfSignedPair.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace report_server {

namespace {

// Carries the OpenSSL free function in the type, so an Owned pointer needs no deleter passed at
// construction.
template <auto Free>
struct Deleter {
  template <class T>
  void operator()(T* p) const {
    Free(p);
  }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

// 825 days, or 71,280,000 seconds, counted from now.
constexpr long kValidSeconds = 825L * 24 * 3600;

bool AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is passed as both issuer and subject because it signs itself.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  Owned<X509_EXTENSION, X509_EXTENSION_free> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
  // X509_add_ext stores a copy, so ext still frees its own; -1 appends at the end.
  return ext && X509_add_ext(cert, ext.get(), -1) == 1;
}

Owned<X509, X509_free> SelfSigned(EVP_PKEY* key) {
  Owned<X509, X509_free> cert(X509_new());
  if (!cert) return cert;
  // Versions count from zero: 2 means X.509 v3, which extensions require.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), static_cast<long>(std::time(nullptr)));
  // Starts an hour back, so a client whose clock runs slightly behind still accepts it.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValidSeconds);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(cert.get(), name);
  // Signing comes last because the signature covers every field and extension set before it;
  // X509_sign returns the signature's size, hence the test for more than 0.
  const bool ok =
      AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE") &&
      AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign") &&
      AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
      X509_sign(cert.get(), key, EVP_sha256()) > 0;
  if (!ok) cert.reset();
  return cert;
}

// Writes through `write` to a new file with the given permissions; false on any failure.
bool WriteFile(const std::string& path, mode_t mode, const auto& write) {
  // The mode given here is cut by the umask and ignored for an existing file, so fchmod sets it
  // again before any content is written.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
  if (fd < 0) return false;
  ::fchmod(fd, mode);
  // From here on the FILE owns the descriptor and fclose closes both; only a failed fdopen needs
  // the separate close.
  FILE* file = ::fdopen(fd, "w");
  if (!file) {
    ::close(fd);
    return false;
  }
  const bool ok = write(file);
  // Closes even after a failed write, and counts its own result, since buffered data may only
  // reach the disk now.
  return std::fclose(file) == 0 && ok;
}

}  // namespace

CertificateFiles OwnPairIn(const std::string& folder) {
  return {folder + "/server-cert.pem", folder + "/server-key.pem"};
}

std::string EnsureSelfSignedPair(const CertificateFiles& files) {
  std::error_code ec;
  // One file alone is not enough: the two must match, so if either is absent both are made anew.
  if (std::filesystem::exists(files.certificatePath, ec) &&
      std::filesystem::exists(files.keyPath, ec))
    return {};
  Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
  if (!key) return "cannot make a key";
  Owned<X509, X509_free> cert = SelfSigned(key.get());
  if (!cert) return "cannot make a certificate";
  if (!WriteFile(files.keyPath, 0600, [&](FILE* f) {
        return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
      }))
    return "cannot write " + files.keyPath;
  if (!WriteFile(files.certificatePath, 0644,
                 [&](FILE* f) { return PEM_write_X509(f, cert.get()) == 1; }))
    return "cannot write " + files.certificatePath;
  return {};
}

}  // namespace report_server
