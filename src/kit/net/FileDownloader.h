#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "kit/net/NetworkManager.h"

namespace RVKit {

struct DownloadProgress {
  std::int64_t bytesReceived = 0;
  std::int64_t totalBytesToReceive = -1;  // -1 while the server has not said
  int progressPercentage = 0;
};

struct DownloadCompletion {
  bool cancelled = false;
  std::string error;  // empty when the file was written
};

// Downloads a file in the background, with progress. The file is written whole or not at all:
// the body goes to a temporary file beside it, renamed over it at the end; a failed or cancelled
// download leaves the location as it was. The callbacks run on the downloader's own thread.
// Starting a download stops the one under way, whose callbacks are then no longer called, so
// DownloadCompleted always tells about the last download started.
class FileDownloader {
 public:
  using ProgressCallback = std::function<void(const DownloadProgress&)>;
  using DoneCallback = std::function<void(const DownloadCompletion&)>;

  explicit FileDownloader(NetOptions options = {});
  // Stops a download under way without calling its callbacks. Not to be called from them.
  ~FileDownloader();
  FileDownloader(const FileDownloader&) = delete;
  FileDownloader& operator=(const FileDownloader&) = delete;

  // Returns at once; onProgress is called on every progress report, onDone once at the end.
  void DownloadFile(const std::string& address, const std::string& location,
                    ProgressCallback onProgress, DoneCallback onDone);
  // Stops the download under way: it completes as cancelled.
  void CancelAsync();
  bool DownloadCompleted() const;
  // Waits at most `bound` for the last download started to complete; true when it has.
  bool WaitCompleted(std::chrono::milliseconds bound) const;

 private:
  struct Job {
    std::uint64_t generation = 0;
    std::string address;
    std::string location;
    ProgressCallback onProgress;
    DoneCallback onDone;
  };

  // Starts the worker thread once; false when the system refuses one. Called under _mutex.
  bool StartWorker();
  void Work();
  DownloadCompletion Perform(const Job& job);
  // False once the job was replaced, cancelled or the downloader is ending.
  bool ShouldGoOn(std::uint64_t generation) const;
  void Report(const Job& job, std::int64_t received, std::int64_t expected);
  void Complete(const Job& job, const DownloadCompletion& completion);

  const NetOptions _options;
  mutable std::mutex _mutex;
  mutable std::condition_variable _changed;
  std::optional<Job> _pending;
  std::uint64_t _generation = 0;
  bool _cancelled = false;
  bool _completed = false;
  bool _stopping = false;
  std::thread _worker;
};

}  // namespace RVKit
