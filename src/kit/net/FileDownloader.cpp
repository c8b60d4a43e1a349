#include "kit/net/FileDownloader.h"

#include <system_error>

#include "kit/net/AtomicFileWriter.h"
#include "kit/net/KitRequest.h"
#include "platform/engine/Log.h"

namespace RVKit {

namespace {

DownloadCompletion Failure(const std::string& address, std::string error) {
  engine::Log::Warning("FileDownloader: " + AddressForLog(address) + ": " + error);
  return {false, std::move(error)};
}

}  // namespace

FileDownloader::FileDownloader(NetOptions options) : _options(std::move(options)) {}

FileDownloader::~FileDownloader() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _changed.notify_all();
  if (_worker.joinable()) _worker.join();
}

void FileDownloader::DownloadFile(const std::string& address, const std::string& location,
                                  ProgressCallback onProgress, DoneCallback onDone) {
  std::optional<Job> unstarted;
  {
    std::lock_guard lock(_mutex);
    _completed = false;
    _cancelled = false;
    _pending = Job{++_generation, address, location, std::move(onProgress), std::move(onDone)};
    if (!StartWorker()) unstarted.swap(_pending);
  }
  if (unstarted) Complete(*unstarted, Failure(address, "the download thread could not start"));
  _changed.notify_all();
}

bool FileDownloader::StartWorker() {
  if (_worker.joinable()) return true;
  try {
    _worker = std::thread([this] { Work(); });
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

void FileDownloader::CancelAsync() {
  std::lock_guard lock(_mutex);
  _cancelled = true;
}

bool FileDownloader::DownloadCompleted() const {
  std::lock_guard lock(_mutex);
  return _completed;
}

bool FileDownloader::WaitCompleted(std::chrono::milliseconds bound) const {
  std::unique_lock lock(_mutex);
  return _changed.wait_for(lock, bound, [this] { return _completed; });
}

void FileDownloader::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _stopping || _pending; });
    if (_stopping) return;
    const Job job = std::move(*_pending);
    _pending.reset();
    lock.unlock();
    const DownloadCompletion completion = Perform(job);
    Complete(job, completion);
    lock.lock();
  }
}

DownloadCompletion FileDownloader::Perform(const Job& job) {
  AtomicFileWriter file(job.location);
  if (!file.error().empty()) return Failure(job.address, file.error());
  engine::TransferRequest request = KitRequest(job.address, _options);
  request.onBody = [&file](std::string_view piece) { return file.Write(piece); };
  std::int64_t reported = -1;
  request.onProgress = [&](std::int64_t received, std::int64_t expected) {
    if (!ShouldGoOn(job.generation)) return false;
    if (received != reported) Report(job, received, expected);
    reported = received;
    return true;
  };
  engine::TransferResult result = engine::RunTransfer(request);
  if (result.outcome == engine::TransferResult::Outcome::Canceled) return {true, {}};
  std::string error = file.error().empty() ? std::move(result.error) : file.error();
  if (error.empty() && !file.Commit()) error = file.error();
  if (!error.empty()) return Failure(job.address, std::move(error));
  return {};
}

bool FileDownloader::ShouldGoOn(std::uint64_t generation) const {
  std::lock_guard lock(_mutex);
  return !_stopping && !_cancelled && generation == _generation;
}

void FileDownloader::Report(const Job& job, std::int64_t received, std::int64_t expected) {
  DownloadProgress progress;
  progress.bytesReceived = received;
  progress.totalBytesToReceive = expected > 0 ? expected : -1;
  progress.progressPercentage = expected > 0 ? static_cast<int>(received * 100 / expected) : 0;
  if (job.onProgress) job.onProgress(progress);
}

void FileDownloader::Complete(const Job& job, const DownloadCompletion& completion) {
  {
    std::lock_guard lock(_mutex);
    if (_stopping || job.generation != _generation) return;
  }
  if (job.onDone) job.onDone(completion);
  {
    std::lock_guard lock(_mutex);
    if (job.generation == _generation) _completed = true;
  }
  _changed.notify_all();
}

}  // namespace RVKit
