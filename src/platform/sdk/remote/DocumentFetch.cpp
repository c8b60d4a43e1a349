/*
 * Fetches a whole document into memory through RunTransfer: SourceUrl makes the address, the
 * pieces gather in a local string, and that string is returned only when the transfer succeeded.
 */
#include "platform/sdk/remote/DocumentFetch.h"

#include <filesystem>

#include "platform/sdk/remote/CurlTransfer.h"

namespace engine {

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string SourceUrl(const std::string& source) {
  if (source.find("://") != std::string::npos) return source;
  std::error_code ec;
  std::string path = std::filesystem::absolute(source, ec).generic_string();
  if (ec) path = source;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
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
  TransferRequest transfer;
  transfer.url = SourceUrl(request.source);
  transfer.extraCaFile = request.extraCaFile;
  transfer.limits = request.limits;
  std::string body;
  transfer.onBody = [&body](std::string_view piece) {
    // No size check is needed here: RunTransfer applies the limit before it hands on a piece.
    body.append(piece);
    return true;
  };
  if (const std::atomic<bool>* cancel = request.cancel)
    transfer.onProgress = [cancel](std::int64_t, std::int64_t) { return !*cancel; };
  TransferResult result = RunTransfer(transfer);
  if (result.outcome != FetchResult::Outcome::Ok)
    return {result.outcome, {}, std::move(result.error)};
  return {FetchResult::Outcome::Ok, std::move(body), {}};
}

}  // namespace engine
