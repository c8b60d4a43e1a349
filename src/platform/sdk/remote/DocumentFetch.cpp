/*
 * Fetches one document into memory with a libcurl handle of its own for each call. FetchDocument
 * turns the source into a URL, lets Configure set limits and callbacks, adds extra certificates if
 * asked, and runs the transfer on the calling thread. During it OnBody collects the body and
 * OnProgress watches the cancel flag, both through the shared Transfer. The outcome is then sorted
 * into canceled, failed or ok, and the body is handed over for ok alone.
 */
#include "platform/sdk/remote/DocumentFetch.h"

#include <curl/curl.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

namespace engine {

namespace {

// Holds a reference to the request, which must therefore outlive the transfer.
struct Transfer {
  const FetchRequest& request;
  std::string body;
  bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // A body of exactly maxBodyBytes is accepted. Beyond that, returning 0 makes libcurl abort with
  // a write error, and tooLarge tells FetchDocument the real cause.
  if (t->body.size() + bytes > t->request.limits.maxBodyBytes) {
    t->tooLarge = true;
    return 0;
  }
  t->body.append(data, bytes);
  return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* t = static_cast<Transfer*>(user);
  // A nonzero return makes curl_easy_perform end with CURLE_ABORTED_BY_CALLBACK. A null cancel
  // pointer means the download cannot be canceled.
  return t->request.cancel && *t->request.cancel ? 1 : 0;
}

bool ReadFile(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream buffer;
  buffer << in.rdbuf();
  *text = buffer.str();
  return true;
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

// The system's certificates and the extra file's, as one PEM text; false when the extra file
// cannot be read.
bool TrustedCertificates(CURL* curl, const std::string& extraCaFile, std::string* pem) {
  // The blob set by FetchDocument takes the place of libcurl's default certificate file, so that
  // file's text has to be put in front of the extra one. If it cannot be read, the extra
  // certificates stand alone. The line break between them keeps the PEM markers apart when the
  // first text does not end in one.
  std::string system;
  char* systemPath = nullptr;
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

void Configure(CURL* curl, const std::string& url, Transfer& transfer, char* errorBuffer) {
  const FetchLimits& limits = transfer.request.limits;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps libcurl from using signals for its timeouts, which is needed when transfers run on
  // worker threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.requestTimeoutMs);
  // Refuses a document whose announced length is over the limit; OnBody guards the bytes that
  // really arrive, announced or not.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Progress reporting is off by default, and without this line OnProgress would not be called.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
}

// The HTTP status as a failure text; empty for a 2xx answer or a file.
std::string StatusProblem(CURL* curl) {
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  const char* scheme = nullptr;
  curl_easy_getinfo(curl, CURLINFO_SCHEME, &scheme);
  const bool http = scheme && std::string_view(scheme).starts_with("HTTP");
  if (!http || (status >= 200 && status < 300)) return {};
  return "HTTP status " + std::to_string(status);
}

FetchResult Failed(std::string error) {
  return {FetchResult::Outcome::Failed, {}, std::move(error)};
}

}  // namespace

std::string SourceUrl(const std::string& source) {
  if (source.find("://") != std::string::npos) return source;
  std::error_code ec;
  std::string path = std::filesystem::absolute(source, ec).generic_string();
  // If the path cannot be made absolute, it is used as given.
  if (ec) path = source;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  // The bytes are taken as unsigned so that those from 0x80 up index kHex correctly: 0xC3 gives
  // 'C' and '3', thus "%C3". A space, 0x20, becomes "%20", while '/' stays as the separator.
  for (unsigned char c : path) {
    if (IsUnreserved(c)) {
      url += static_cast<char>(c);
      continue;
    }
    url += '%';
    url += kHex[c >> 4];
    url += kHex[c & 15];
  }
  return url;
}

FetchResult FetchDocument(const FetchRequest& request) {
  static std::once_flag globalInit;
  // Global setup must happen once before handles are used, and callers may arrive from several
  // threads.
  std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return Failed("the HTTP client could not start");
  Transfer transfer{request, {}, false};
  char errorBuffer[CURL_ERROR_SIZE] = {};
  const std::string url = SourceUrl(request.source);
  Configure(curl.get(), url, transfer, errorBuffer);
  std::string pem;
  if (!request.extraCaFile.empty()) {
    if (!TrustedCertificates(curl.get(), request.extraCaFile, &pem))
      return Failed("cannot read the certificate file " + request.extraCaFile);
    curl_blob blob{pem.data(), pem.size(), CURL_BLOB_COPY};
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO_BLOB, &blob);
  }
  const CURLcode code = curl_easy_perform(curl.get());
  if (code == CURLE_ABORTED_BY_CALLBACK) return {FetchResult::Outcome::Canceled, {}, "canceled"};
  // Tested before the general error, because the abort by OnBody would otherwise be reported as a
  // mere write error.
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return Failed("the document is larger than " + std::to_string(request.limits.maxBodyBytes) +
                  " bytes");
  if (code != CURLE_OK)
    return Failed(*errorBuffer ? std::string(errorBuffer) : curl_easy_strerror(code));
  if (std::string problem = StatusProblem(curl.get()); !problem.empty())
    return Failed(std::move(problem));
  return {FetchResult::Outcome::Ok, std::move(transfer.body), {}};
}

}  // namespace engine
