/*
 * Makes a new pair under fixed file names by deleting the old files and having the report server's
 * own code create them.
 */
#include "support/net/TestCertificate.h"

#include <filesystem>
#include <stdexcept>

#include "SelfSignedPair.h"

namespace testing_support {

TestCertificate MakeLoopbackCertificate(const std::string& folder) {
  const report_server::CertificateFiles files{folder + "/loopback-cert.pem",
                                              folder + "/loopback-key.pem"};
  std::error_code ec;
  // An existing pair would otherwise be kept. The error code swallows the usual case of no such
  // file.
  std::filesystem::remove(files.certificatePath, ec);
  std::filesystem::remove(files.keyPath, ec);
  // An empty text means success.
  const std::string problem = report_server::EnsureSelfSignedPair(files);
  if (!problem.empty()) throw std::runtime_error("test certificate: " + problem);
  return {files.certificatePath, files.keyPath};
}

}  // namespace testing_support
