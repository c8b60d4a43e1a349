#include "kit/net/NetworkManager.h"

#include "kit/net/AtomicFileWriter.h"
#include "kit/net/KitRequest.h"
#include "kit/net/TextDecoding.h"
#include "platform/engine/Log.h"

namespace RVKit {

namespace {

template <class T>
NetResult<T> Failed(const std::string& uri, std::string error) {
  engine::Log::Warning("NetworkManager: " + AddressForLog(uri) + ": " + error);
  return {{}, std::move(error)};
}

NetResult<HttpResponse> Fetch(const std::string& uri, const NetOptions& options,
                              std::string_view userAgent) {
  engine::TransferRequest request = KitRequest(uri, options, userAgent);
  HttpResponse response;
  request.onBody = [&response](std::string_view piece) {
    response.body.append(piece);
    return true;
  };
  engine::TransferResult result = engine::RunTransfer(request);
  if (result.outcome != engine::TransferResult::Outcome::Ok)
    return Failed<HttpResponse>(uri, std::move(result.error));
  response.status = result.httpStatus;
  response.contentType = std::move(result.contentType);
  return {std::move(response), {}};
}

NetResult<std::string> FetchText(const std::string& uri, const NetOptions& options,
                                 std::string_view userAgent) {
  NetResult<HttpResponse> response = Fetch(uri, options, userAgent);
  if (!response.ok()) return {{}, std::move(response.error)};
  NetResult<std::string> text = DecodeText(response.value.body);
  if (!text.ok()) return Failed<std::string>(uri, std::move(text.error));
  return text;
}

}  // namespace

NetResult<std::string> NetworkManager::GetWWW(const std::string& uri, const NetOptions& options) {
  return FetchText(uri, options, USER_AGENT);
}

NetResult<> NetworkManager::SaveLinkToFile(const std::string& uri, const std::string& path,
                                           const NetOptions& options) {
  AtomicFileWriter file(path);
  engine::TransferRequest request = KitRequest(uri, options, USER_AGENT);
  request.onBody = [&file](std::string_view piece) { return file.Write(piece); };
  engine::TransferResult result = engine::RunTransfer(request);
  if (!file.error().empty()) return Failed<std::monostate>(uri, file.error());
  if (result.outcome != engine::TransferResult::Outcome::Ok)
    return Failed<std::monostate>(uri, std::move(result.error));
  if (!file.Commit()) return Failed<std::monostate>(uri, file.error());
  return {};
}

NetResult<HttpResponse> NetworkManager::Download(const std::string& uri,
                                                 const NetOptions& options) {
  return Fetch(uri, options, {});
}

NetResult<std::string> NetworkManager::DownloadString(const std::string& uri,
                                                      const NetOptions& options) {
  return FetchText(uri, options, {});
}

NetResult<std::vector<std::uint8_t>> NetworkManager::DownloadBytes(const std::string& uri,
                                                                   const NetOptions& options) {
  NetResult<HttpResponse> response = Fetch(uri, options, {});
  if (!response.ok()) return {{}, std::move(response.error)};
  const std::string& body = response.value.body;
  return {std::vector<std::uint8_t>(body.begin(), body.end()), {}};
}

}  // namespace RVKit
