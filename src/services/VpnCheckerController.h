#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/SingletonBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "services/ReportServer.h"
#include "services/ServerResponseData.h"

// Keeps the player out of the game while a known VPN app is installed, unless the reporting server
// vouches for this player (asked with the advertising identifier). Until the check passes a
// half-transparent black layer lies over everything and takes every tap; a tap on it, and the app
// regaining focus, check again. Its messages go through the native popups queue. Main thread only.
class VpnCheckerController : public SingletonMono<VpnCheckerController> {
 public:
  static constexpr const char* _MSG_HEADER = "Warning";
  static constexpr const char* _MSG_TEXT =
      "In order to play this game you must disable your VPN connection";
  static constexpr const char* _MSG_BTN = "Try Again";
  static constexpr const char* _MSG_NO_INTERNET_TEXT =
      "An internet connection is required to play this game, please check your internet "
      "connection and retry";
  static constexpr const char* message_timeout =
      "Please check your internet connection and try again";
  // Seconds of game time before a server request counts as timed out.
  static constexpr float TIMEOUT = 10;
  // How long the HTTP client lets a request run: past TIMEOUT, so that the check's own timeout
  // comes first; the request is not cancelled by it.
  static constexpr std::chrono::seconds kTransferLimit{15};
  static constexpr int kSortingOrder = 32767;
  static constexpr const char* kCanvasName = "CanvasVpnChecker";
  static constexpr const char* kImageName = "Image";

  // The game's HTTP client and the server's base address; without them no player with a VPN app
  // can be vouched for.
  void SetReportServer(const ReportServer& server) { _server = server; }
  // The file of the VPN package list, read on first use.
  void SetPackagesFile(std::string path) { _packagesFile = std::move(path); }

  bool isTestPassed() const { return _isTestPassed; }
  // Stores the value, makes the layer if there is none yet, and shows it exactly when false.
  void SetTestPassed(bool value);
  // The text of this component's message while one is up (or waiting to show), else nothing.
  const std::optional<std::string>& shownMessage() const { return _shownMessage; }
  // The blocking layer; null until first needed.
  engine::GameObject* panel() const { return _panel.get(); }
  const std::string& GetRequestURI() const { return _requestUri; }
  const ServerResponseData& serverData() const { return _severData; }

  void Check();
  // The messages' retry: the server is asked again 0.5 s later.
  void TryAgain();
  void QuitApp();
  // A tap on the layer, and focus regained: back to not passed, the server's answer forgotten.
  void _CheckOnRestore();
  // Whether an app of the VPN package list is installed.
  bool IsVpnDetected();

  bool isShowingMessage = false;
  bool isDataRetrieved = false;
  bool isRetrievingData = false;

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;

 private:
  void RunCheck();
  void _OnVpnFoundHandler();
  void _OnVpnNotFoundHandler();
  // The VPN message; only when none of this component's messages is up.
  void ShowMessage();
  // One of the two connection messages: its button, and its dismissal, retry.
  void ShowConnectionMessage(const std::string& title, const std::string& text);
  void MessageShown(const std::string& text);
  void MessageGone();
  void _CheckPackagesList();
  void InitPanel();
  void SyncPanel();
  std::string RequestAddress() const;
  engine::Routine RequestRoutine();
  // Runs `action` after `seconds` of game time, while this component lives.
  void After(float seconds, std::function<void()> action);

  ReportServer _server;
  std::string _packagesFile;
  engine::Ref<engine::GameObject> _panel;
  engine::Subscription _panelClicked;
  bool _isTestPassed = false;
  float _updTimer = 0;
  std::optional<std::vector<std::string>> packages;
  std::string _requestUri;
  ServerResponseData _severData;
  std::optional<std::string> _shownMessage;
  // A check waits for the advertising identifier, or for a message to go; one of each at a time.
  bool _isWaitingForGaid = false;
  bool _isRecheckScheduled = false;
};
