#pragma once

#include <string>

namespace report_server {

struct CertificateFiles {
  std::string certificatePath;
  std::string keyPath;
};

// The certificate and key the server makes for itself in `folder`: "server-cert.pem" and
// "server-key.pem".
CertificateFiles OwnPairIn(const std::string& folder);

// Makes a self-signed certificate for 127.0.0.1 and localhost (its own authority, so a client
// can trust it as its CA file) and its P-256 key, the key readable by the owner alone. Kept when
// both files are there already. An error text, empty when all is well.
std::string EnsureSelfSignedPair(const CertificateFiles& files);

}  // namespace report_server
