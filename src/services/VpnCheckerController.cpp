#include "services/VpnCheckerController.h"

#include <memory>
#include <utility>

#include "kit/Coroutines.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/sdk/NetworkReachability.h"
#include "platform/sdk/PackageManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/FirebaseLogger.h"
#include "services/GAIDGetter.h"
#include "services/MobileNativePopupsController.h"
#include "services/VpnPackageList.h"

namespace {

constexpr float kVpnFirstCheckSeconds = 2;
constexpr float kVpnEveryFrameCheckAfter = 5;
constexpr float kVpnRecheckSeconds = 0.3f;
constexpr float kVpnRetrySeconds = 0.5f;
constexpr float kVpnPanelSyncSeconds = 0.5f;
constexpr float kVpnFocusRecheckSeconds = 5;

void VpnLog(const std::string& line) {
  engine::Log::Info("### [VpnChecker]: " + line);
}

// The result of the user check, written by the client's callback and read by its routine.
struct VpnCheckOutcome {
  bool done = false;
  engine::HttpResult result;
};

}  // namespace

void VpnCheckerController::Start() {
  SetTestPassed(false);
  After(kVpnFirstCheckSeconds, [this] { Check(); });
}

void VpnCheckerController::Update() {
  if (!_isTestPassed && !isShowingMessage && !isRetrievingData &&
      engine::Time::time() > kVpnEveryFrameCheckAfter)
    Check();
  _updTimer += engine::Time::deltaTime();
  if (_updTimer < kVpnPanelSyncSeconds) return;
  _updTimer = 0;
  SyncPanel();
}

void VpnCheckerController::OnApplicationFocus(bool focus) {
  if (!focus) return;
  _CheckOnRestore();
  After(kVpnFocusRecheckSeconds, [this] {
    if (!_isTestPassed) _CheckOnRestore();
  });
}

void VpnCheckerController::SetTestPassed(bool value) {
  _isTestPassed = value;
  if (!_panel) InitPanel();
  _panel->SetActive(!value);
}

void VpnCheckerController::Check() {
  if (isShowingMessage) {
    if (_isRecheckScheduled) return;
    _isRecheckScheduled = true;
    After(kVpnRecheckSeconds, [this] {
      _isRecheckScheduled = false;
      Check();
    });
    return;
  }
  if (_isWaitingForGaid) return;
  _isWaitingForGaid = true;
  GAIDGetter::ExecuteOnGaid([self = engine::Ref<VpnCheckerController>(this)] {
    if (!self) return;
    self->_isWaitingForGaid = false;
    self->RunCheck();
  });
}

void VpnCheckerController::RunCheck() {
  if (IsVpnDetected())
    _OnVpnFoundHandler();
  else
    _OnVpnNotFoundHandler();
}

bool VpnCheckerController::IsVpnDetected() {
  _CheckPackagesList();
  for (const std::string& package : *packages)
    if (engine::PackageManager::IsInstalled(package)) {
      VpnLog("VPN app installed: " + package);
      return true;
    }
  return false;
}

void VpnCheckerController::_CheckPackagesList() {
  if (packages) return;
  packages = ReadVpnPackageList(_packagesFile);
  if (packages) return;
  engine::Log::Error("### [VpnChecker]: the VPN package list " + _packagesFile +
                     " cannot be read; no VPN app can be recognised");
  packages.emplace();
}

void VpnCheckerController::_OnVpnFoundHandler() {
  if (isDataRetrieved) {
    if (_severData.isValidUser) {
      VpnLog("the server lets this player play");
      SetTestPassed(true);
    } else {
      ShowMessage();
    }
    return;
  }
  if (isRetrievingData) return;
  if (engine::NetworkReachability::IsReachable()) {
    StartCoroutine(RequestRoutine());
    return;
  }
  ShowConnectionMessage(" ", _MSG_NO_INTERNET_TEXT);
}

void VpnCheckerController::_OnVpnNotFoundHandler() {
  SetTestPassed(true);
}

void VpnCheckerController::ShowMessage() {
  if (isShowingMessage) return;
  MessageShown(_MSG_TEXT);
  const engine::Ref<VpnCheckerController> self(this);
  MobileNativePopupsController::instance()->ShowMessage(
      _MSG_HEADER, _MSG_TEXT, _MSG_BTN,
      [self] {
        if (self) self->TryAgain();
      },
      [self] {
        if (self) self->QuitApp();
      });
}

void VpnCheckerController::ShowConnectionMessage(const std::string& title,
                                                 const std::string& text) {
  MessageShown(text);
  const engine::Ref<VpnCheckerController> self(this);
  auto retry = [self] {
    if (self) self->TryAgain();
  };
  MobileNativePopupsController::instance()->ShowMessage(title, text, "Ok", retry, retry);
}

void VpnCheckerController::MessageShown(const std::string& text) {
  isShowingMessage = true;
  _shownMessage = text;
  VpnLog("message: " + text);
}

void VpnCheckerController::MessageGone() {
  isShowingMessage = false;
  _shownMessage.reset();
}

void VpnCheckerController::TryAgain() {
  After(kVpnRetrySeconds, [this] {
    isDataRetrieved = false;
    MessageGone();
    Check();
  });
}

void VpnCheckerController::QuitApp() {
  MessageGone();
  VpnLog("the player left with a VPN app installed: quitting");
  if (engine::Engine* engine = engine::Engine::Current()) engine->RequestQuit();
}

void VpnCheckerController::_CheckOnRestore() {
  SetTestPassed(false);
  isRetrievingData = false;
  isDataRetrieved = false;
  Check();
}

std::string VpnCheckerController::RequestAddress() const {
  return _server.baseAddress + "c/s?package=" + FirebaseLogger::GameId() +
         "&gaid=" + GAIDGetter::gaid();
}

engine::Routine VpnCheckerController::RequestRoutine() {
  isRetrievingData = true;
  _requestUri = RequestAddress();
  auto outcome = std::make_shared<VpnCheckOutcome>();
  if (_server.enabled()) {
    VpnLog("asking the server whether this player may play");
    _server.client->Get(_requestUri, kTransferLimit, [outcome](const engine::HttpResult& result) {
      outcome->result = result;
      outcome->done = true;
    });
  } else {
    *outcome = {true, {false, {}, "no reporting server is set"}};
  }
  float timer = 0;
  bool timedOut = false;
  while (!outcome->done && !timedOut) {
    if (timer > TIMEOUT) timedOut = true;
    timer += engine::Time::deltaTime();
    co_yield engine::NextFrame{};
  }
  if (timedOut) {
    engine::Log::Warning("### [VpnChecker]: the server did not answer in time");
    ShowConnectionMessage("", message_timeout);
  } else if (!outcome->result.ok) {
    engine::Log::Warning("### [VpnChecker]: the server cannot be asked: " + outcome->result.error);
    _severData = {};
    isDataRetrieved = true;
  } else {
    _severData = ServerResponseData::FromJson(outcome->result.body);
    isDataRetrieved = true;
  }
  isRetrievingData = false;
  Check();
}

void VpnCheckerController::InitPanel() {
  engine::Engine& engine = *engine::Engine::Current();
  engine::GameObject* canvas = engine.CreateGameObject(kCanvasName, gameObject());
  canvas->transform().SetLocalScale({1, 1, 1});
  canvas->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
  canvas->AddComponent<engine::CanvasScaler>();
  engine::GameObject* image = engine.CreateGameObject(kImageName, canvas);
  auto* rect = image->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  image->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
  auto* button = image->AddComponent<engine::Button>();
  button->transition = engine::Selectable::Transition::None;
  const engine::Ref<VpnCheckerController> self(this);
  _panelClicked = button->onClick.Listen([self] {
    if (self) self->_CheckOnRestore();
  });
  _panel = canvas;
}

void VpnCheckerController::SyncPanel() {
  if (_panel && _panel->activeSelf() == _isTestPassed) {
    VpnLog(_isTestPassed ? "the layer was up after the check passed"
                         : "the layer was hidden early");
    _panel->SetActive(!_isTestPassed);
  }
}

void VpnCheckerController::After(float seconds, std::function<void()> action) {
  StartCoroutine(Coroutines::Waiting(std::move(action), seconds));
}
