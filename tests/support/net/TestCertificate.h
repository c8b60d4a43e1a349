#pragma once

#include <string>

namespace testing_support {

// A self-signed certificate for 127.0.0.1 (also its own authority) and its key, as PEM files.
struct TestCertificate {
  std::string certificatePath;
  std::string keyPath;
};

// Makes a fresh key and certificate in `folder` (the reporting server's own kind); throws when
// OpenSSL cannot.
TestCertificate MakeLoopbackCertificate(const std::string& folder);

}  // namespace testing_support
