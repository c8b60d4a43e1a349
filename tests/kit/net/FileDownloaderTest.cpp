#include "kit/net/FileDownloader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "kit/net/KitServer.h"
#include "support/net/LoopbackServer.h"

namespace {

using RVKit::DownloadCompletion;
using RVKit::DownloadProgress;
using RVKit::FileDownloader;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::chrono::seconds kBound{20};

// What the callbacks of one download saw.
struct Seen {
  std::mutex mutex;
  std::vector<DownloadProgress> progress;
  std::vector<DownloadCompletion> done;

  FileDownloader::ProgressCallback OnProgress() {
    return [this](const DownloadProgress& p) {
      std::lock_guard lock(mutex);
      progress.push_back(p);
    };
  }
  FileDownloader::DoneCallback OnDone() {
    return [this](const DownloadCompletion& c) {
      std::lock_guard lock(mutex);
      done.push_back(c);
    };
  }
};

class FileDownloaderTest : public testing::Test {
 protected:
  std::filesystem::path Location() const { return target.path() / "file.bin"; }
  void Download(FileDownloader& downloader, const std::string& url, Seen& seen) {
    downloader.DownloadFile(url, Location().string(), seen.OnProgress(), seen.OnDone());
  }

  TestFolder target{"file-downloader"};
};

TEST_F(FileDownloaderTest, WritesTheFileAndReportsProgress) {
  std::string body(300000, 'x');
  body += "end";
  KitServer server(body);
  FileDownloader downloader;
  Seen seen;
  Download(downloader, server.Url(), seen);
  ASSERT_TRUE(downloader.WaitCompleted(kBound));
  ASSERT_EQ(seen.done.size(), 1u);
  EXPECT_FALSE(seen.done[0].cancelled);
  EXPECT_EQ(seen.done[0].error, "");
  EXPECT_EQ(ReadAll(Location()), body);
  EXPECT_THAT(FilesIn(target.path()), ElementsAre("file.bin"));
  ASSERT_FALSE(seen.progress.empty());
  const DownloadProgress& last = seen.progress.back();
  EXPECT_EQ(last.bytesReceived, static_cast<std::int64_t>(body.size()));
  EXPECT_EQ(last.totalBytesToReceive, static_cast<std::int64_t>(body.size()));
  EXPECT_EQ(last.progressPercentage, 100);
  for (size_t i = 1; i < seen.progress.size(); ++i)
    EXPECT_GT(seen.progress[i].bytesReceived, seen.progress[i - 1].bytesReceived);
}

struct FailureCase {
  const char* name;
  std::vector<std::string> faults;  // none: nothing listens
  const char* error;
};

class FileDownloaderFailure : public FileDownloaderTest,
                              public testing::WithParamInterface<FailureCase> {};

TEST_P(FileDownloaderFailure, LeavesNoFileBehind) {
  std::unique_ptr<KitServer> server;
  if (!GetParam().faults.empty()) server = std::make_unique<KitServer>("body", GetParam().faults);
  const std::string url = server ? server->Url() : RefusedUrl();
  FileDownloader downloader;
  Seen seen;
  Download(downloader, url, seen);
  ASSERT_TRUE(downloader.WaitCompleted(kBound));
  ASSERT_EQ(seen.done.size(), 1u);
  EXPECT_FALSE(seen.done[0].cancelled);
  EXPECT_NE(seen.done[0].error.find(GetParam().error), std::string::npos) << seen.done[0].error;
  EXPECT_THAT(FilesIn(target.path()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FileDownloaderFailure,
    testing::Values(FailureCase{"ServerError", {"--status", "500"}, "HTTP status 500"},
                    FailureCase{"NotFound", {"--status", "404"}, "HTTP status 404"},
                    FailureCase{"ConnectionRefused", {}, "onnect"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(FileDownloaderTest, AFailedDownloadKeepsTheFileThatWasThere) {
  KitServer server("new", {"--status", "500"});
  std::ofstream(Location()) << "old";
  FileDownloader downloader;
  Seen seen;
  Download(downloader, server.Url(), seen);
  ASSERT_TRUE(downloader.WaitCompleted(kBound));
  EXPECT_EQ(ReadAll(Location()), "old");
  EXPECT_THAT(FilesIn(target.path()), ElementsAre("file.bin"));
}

TEST_F(FileDownloaderTest, AMissingFolderIsReported) {
  KitServer server("body");
  FileDownloader downloader;
  Seen seen;
  downloader.DownloadFile(server.Url(), (target.path() / "no" / "file").string(), seen.OnProgress(),
                          seen.OnDone());
  ASSERT_TRUE(downloader.WaitCompleted(kBound));
  ASSERT_EQ(seen.done.size(), 1u);
  EXPECT_NE(seen.done[0].error.find("temporary file"), std::string::npos) << seen.done[0].error;
}

TEST_F(FileDownloaderTest, ASecondDownloadReplacesTheFirstAndItsCallbacks) {
  testing_support::LoopbackServer slow;
  KitServer fast("second");
  FileDownloader downloader;
  Seen first, second;
  Download(downloader, slow.Url("slow"), first);
  EXPECT_FALSE(downloader.DownloadCompleted());
  Download(downloader, fast.Url(), second);
  ASSERT_TRUE(downloader.WaitCompleted(kBound));
  EXPECT_TRUE(downloader.DownloadCompleted());
  EXPECT_THAT(first.done, IsEmpty());
  ASSERT_EQ(second.done.size(), 1u);
  EXPECT_EQ(second.done[0].error, "");
  EXPECT_EQ(ReadAll(Location()), "second");
  EXPECT_THAT(FilesIn(target.path()), ElementsAre("file.bin"));
}

TEST_F(FileDownloaderTest, CancelledDownloadCompletesAsCancelledWithoutFile) {
  testing_support::LoopbackServer slow;
  FileDownloader downloader;
  Seen seen;
  Download(downloader, slow.Url("slow"), seen);
  downloader.CancelAsync();
  ASSERT_TRUE(downloader.WaitCompleted(kBound));
  ASSERT_EQ(seen.done.size(), 1u);
  EXPECT_TRUE(seen.done[0].cancelled);
  EXPECT_THAT(FilesIn(target.path()), IsEmpty());
}

TEST_F(FileDownloaderTest, EndingDuringADownloadCallsNothing) {
  testing_support::LoopbackServer slow;
  Seen seen;
  {
    FileDownloader downloader;
    Download(downloader, slow.Url("slow"), seen);
  }
  EXPECT_THAT(seen.done, IsEmpty());
  EXPECT_THAT(FilesIn(target.path()), IsEmpty());
}

}  // namespace
