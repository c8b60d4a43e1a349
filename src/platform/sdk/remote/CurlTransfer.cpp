/*
 * Runs one blocking libcurl download and turns its end into a TransferResult. RunTransfer makes a
 * new handle for the call, and Configure points libcurl's callbacks at a Transfer on the stack;
 * during curl_easy_perform, OnBody counts the bytes and passes them on while OnProgress lets the
 * caller cancel. The outcome is then tested in order: canceled, too large, other failure, HTTP
 * status. Calls share only the one-time libcurl initialisation.
 */
#include "platform/sdk/remote/CurlTransfer.h"

#include <curl/curl.h>

#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

namespace engine {

namespace {

struct Transfer {
  const TransferRequest& request;
  size_t bytes = 0;
  bool tooLarge = false;
};

// Returning fewer bytes than were given makes libcurl stop with a write error, which is why
// tooLarge is noted separately. The piece that would pass the limit is not handed on: with a limit
// of 1000 and 900 received, a piece of 100 is accepted and one of 101 refused.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (t->bytes + bytes > t->request.limits.maxBodyBytes) {
    t->tooLarge = true;
    return 0;
  }
  t->bytes += bytes;
  if (t->request.onBody && !t->request.onBody(std::string_view(data, bytes))) return 0;
  return bytes;
}

// A nonzero return makes curl_easy_perform end with CURLE_ABORTED_BY_CALLBACK, which RunTransfer
// reports as canceled.
int OnProgress(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
  const auto* t = static_cast<Transfer*>(user);
  if (!t->request.onProgress) return 0;
  return t->request.onProgress(received, expected) ? 0 : 1;
}

bool ReadFile(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream buffer;
  buffer << in.rdbuf();
  *text = buffer.str();
  return true;
}

// The system's certificates and the extra file's, as one PEM text; false when the extra file
// cannot be read.
bool TrustedCertificates(CURL* curl, const std::string& extraCaFile, std::string* pem) {
  std::string system;
  char* systemPath = nullptr;
  // The blob later set from this text takes the place of libcurl's default certificate file, so
  // that file's content has to be part of it.
  if (curl_easy_getinfo(curl, CURLINFO_CAINFO, &systemPath) == CURLE_OK && systemPath)
    ReadFile(systemPath, &system);
  std::string extra;
  if (!ReadFile(extraCaFile, &extra)) return false;
  *pem = system + "\n" + extra;
  return true;
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

void Configure(CURL* curl, Transfer& transfer, char* errorBuffer) {
  const TransferRequest& request = transfer.request;
  const FetchLimits& limits = request.limits;
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, request.protocols.c_str());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  if (!request.userAgent.empty())
    curl_easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.requestTimeoutMs);
  // Refuses early when the size is announced; OnBody catches bodies whose size is not known
  // beforehand.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Progress reports are off by default, and OnProgress would not be called.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  // libcurl keeps this pointer and those to the Transfer, so both objects must stay in place while
  // the transfer runs.
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
}

bool IsHttp(CURL* curl) {
  const char* scheme = nullptr;
  curl_easy_getinfo(curl, CURLINFO_SCHEME, &scheme);
  return scheme && std::string_view(scheme).starts_with("HTTP");
}

TransferResult Failed(std::string error) {
  TransferResult result;
  result.error = std::move(error);
  return result;
}

// What the server answered: the status and the content type.
void ReadAnswer(CURL* curl, TransferResult* result) {
  if (IsHttp(curl)) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result->httpStatus);
  const char* type = nullptr;
  if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
    result->contentType = type;
}

}  // namespace

TransferResult RunTransfer(const TransferRequest& request) {
  static std::once_flag globalInit;
  // The global setup has to be finished before a handle is made, and several threads may arrive
  // here together.
  std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return Failed("the HTTP client could not start");
  Transfer transfer{request};
  char errorBuffer[CURL_ERROR_SIZE] = {};
  Configure(curl.get(), transfer, errorBuffer);
  std::string pem;
  if (!request.extraCaFile.empty()) {
    if (!TrustedCertificates(curl.get(), request.extraCaFile, &pem))
      return Failed("cannot read the certificate file " + request.extraCaFile);
    curl_blob blob{pem.data(), pem.size(), CURL_BLOB_COPY};
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO_BLOB, &blob);
  }
  const CURLcode code = curl_easy_perform(curl.get());
  if (code == CURLE_ABORTED_BY_CALLBACK) {
    TransferResult canceled = Failed("canceled");
    canceled.outcome = TransferResult::Outcome::Canceled;
    return canceled;
  }
  // Tested before the general failure, since a body stopped by OnBody ends as a mere write error.
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return Failed("the document is larger than " + std::to_string(request.limits.maxBodyBytes) +
                  " bytes");
  if (code != CURLE_OK)
    return Failed(*errorBuffer ? std::string(errorBuffer) : curl_easy_strerror(code));
  TransferResult result;
  ReadAnswer(curl.get(), &result);
  const long status = result.httpStatus;
  // By now the body of an error page has already gone to onBody, so a caller must look at the
  // outcome before using what it gathered. A redirect that is not followed ends here too, for
  // instance as "HTTP status 302".
  if (IsHttp(curl.get()) && (status < 200 || status >= 300)) {
    result.error = "HTTP status " + std::to_string(status);
    return result;
  }
  result.outcome = TransferResult::Outcome::Ok;
  return result;
}

}  // namespace engine
