/*
 * Follows the login button from creation through the remote decision to a finished login. The
 * button is hidden at its first start, then shown once the remote values are in, if the remote
 * flag, or the component's default when the key is absent, allows it and the stored login count is
 * zero. A successful login raises that count, which keeps the button hidden afterwards. Tests
 * prepare the store and call Remote() before Create(), and use Frames() when the remote service
 * should make progress.
 */
#include "services/ZuFacebookLoginButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "RemoteConfigFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/sdk/AdvertisingIdProvider.h"
#include "platform/sdk/social/SocialLoginSdk.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Button.h"
#include "services/GAIDGetter.h"
#include "services/NetworkStatsSender.h"

namespace {

using social::SocialLoginSdk;

constexpr char kLoginsCountKey[] = "facebook_logins_count";

// A new launch with a store of its own: the social-login SDK not yet initialised, the remote values
// from a document (or none), and the button on a child of the component's object.
class ZuFacebookLoginButtonTest : public testing_support::RemoteConfigFixture {
 protected:
  // The store member is already built when this body runs. SetCurrent() gets a plain pointer to
  // it, and the component's static count functions reach the store that way.
  ZuFacebookLoginButtonTest() {
    engine::PrefsStore::SetCurrent(store.get());
    SocialLoginSdk::Instance().Reset();
  }
  ~ZuFacebookLoginButtonTest() override {
    // The store is destroyed before the engine, which belongs to a base class, so the current
    // store is cleared here lest objects torn down later reach a dead one.
    engine::PrefsStore::SetCurrent(nullptr);
    GAIDGetter::Reset();
  }

  // `document` null: the remote values never load.
  void Remote(const char* document) {
    engine::RemoteConfigServiceSettings settings;
    if (document) settings = Document(document);
    Build(settings);
  }
  ZuFacebookLoginButton* Create(bool remoteStateDefault = false) {
    engine::GameObject* object = engine.CreateGameObject("SocialLogin");
    // The object stays inactive while it is put together, so the child button and
    // remoteStateDefault are in place when SetActive(true) wakes the component. That wake-up needs
    // no frame: the activation test sees its effect straight after Create().
    object->SetActive(false);
    engine.CreateGameObject("SocialLoginButton", object)->AddComponent<engine::Button>();
    auto* login = object->AddComponent<ZuFacebookLoginButton>();
    login->remoteStateDefault = remoteStateDefault;
    object->SetActive(true);
    return login;
  }
  // The reporter, its requests failing at once, with the advertising id known.
  void Reporter() {
    engine::AdvertisingIdProvider::Instance().Configure("", false);
    engine.CreateGameObject("GAIDGetter")->AddComponent<GAIDGetter>();
    // Requests fail at once, so the tests judge a report by its log line and not by anything
    // received.
    client->SetOffline(true);
    engine.CreateGameObject("NetworkStatsSender")
        ->AddComponent<NetworkStatsSender>()
        ->SetReportServer({client.get(), "http://127.0.0.1:9/"});
  }

  std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
  std::unique_ptr<engine::HttpClient> client =
      std::make_unique<engine::HttpClient>(engine::HttpClientSettings{});
  engine::LogCapture log;
};

struct VisibilityCase {
  const char* name;
  const char* document;  // null: no remote values this launch
  bool remoteStateDefault;
  // An empty optional leaves the key out of the store, which differs from a stored 0, though both
  // count as never logged in.
  std::optional<engine::PrefsValue> storedCount;
  bool shown;
};

// Without this, GoogleTest would print a failing case as the raw bytes of the struct.
void PrintTo(const VisibilityCase& c, std::ostream* os) {
  *os << c.name;
}

class ZuFacebookLoginVisibilityTest : public ZuFacebookLoginButtonTest,
                                      public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(ZuFacebookLoginVisibilityTest, TheButtonShowsOnlyWhileAllowedAndNeverLoggedIn) {
  const VisibilityCase& c = GetParam();
  // The count goes in before the component exists, as it would from an earlier launch.
  if (c.storedCount) store->SetValue(kLoginsCountKey, *c.storedCount);
  Remote(c.document);
  ZuFacebookLoginButton* login = Create(c.remoteStateDefault);
  Frames(12);
  EXPECT_EQ(controller->isUpdated(), c.document != nullptr);
  EXPECT_EQ(login->State(), c.shown);
  EXPECT_EQ(login->button()->gameObject()->activeSelf(), c.shown);
}

// RemoteOn has the default off and RemoteOff has it on, so their results can come only from the
// document. LoggedInBefore and CountZero differ from RemoteOn only in the stored count, so 1 hides
// the button and 0 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZuFacebookLoginVisibilityTest,
    ::testing::Values(VisibilityCase{"RemoteValuesNeverLoad", nullptr, true, std::nullopt, false},
                      VisibilityCase{"KeyAbsentDefaultOff", "{}", false, std::nullopt, false},
                      VisibilityCase{"KeyAbsentDefaultOn", "{}", true, std::nullopt, true},
                      VisibilityCase{"RemoteOn", R"({"facebook_login_button_enable":true})", false,
                                     std::nullopt, true},
                      VisibilityCase{"RemoteOff", R"({"facebook_login_button_enable":false})", true,
                                     std::nullopt, false},
                      VisibilityCase{"LoggedInBefore", R"({"facebook_login_button_enable":true})",
                                     false, engine::PrefsValue{1}, false},
                      VisibilityCase{"CountZero", R"({"facebook_login_button_enable":true})", false,
                                     engine::PrefsValue{0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZuFacebookLoginButtonTest, ACountOfAnotherKindIsKeptAsideAndReadsAsNone) {
  store->SetString(kLoginsCountKey, "lots");
  EXPECT_EQ(ZuFacebookLoginButton::successfullLoginsCount(), 0);
  EXPECT_EQ(store->GetString(std::string(kLoginsCountKey) + "_unreadable", ""), "lots");
  // Writing a proper count replaces only the main key; the copy set aside on the first read must
  // survive it.
  ZuFacebookLoginButton::setSuccessfullLoginsCount(1);
  EXPECT_EQ(ZuFacebookLoginButton::successfullLoginsCount(), 1);
  EXPECT_EQ(store->GetString(std::string(kLoginsCountKey) + "_unreadable", ""), "lots");
}

TEST_F(ZuFacebookLoginButtonTest, HiddenUntilTheRemoteValuesLoadThenDecidedOnce) {
  Remote(R"({"facebook_login_button_enable":true})");
  ZuFacebookLoginButton* login = Create();
  EXPECT_TRUE(login->State()) << "nothing is decided before the first start";
  EXPECT_FALSE(login->isStarted);
  // Frame() steps the engine alone, without the service's work that Frames() adds, so the
  // component starts while the remote values cannot have arrived.
  Frame();
  EXPECT_TRUE(login->isStarted);
  EXPECT_FALSE(login->State()) << "the remote values are not in yet";
  Frames(12);
  ASSERT_TRUE(controller->isUpdated());
  EXPECT_TRUE(login->State());
}

TEST_F(ZuFacebookLoginButtonTest, TheAppActivationIsSentAtCreationAndOnEveryReturnFromBackground) {
  Remote("{}");
  Create();
  EXPECT_TRUE(SocialLoginSdk::Instance().IsInitialized());
  EXPECT_EQ(SocialLoginSdk::Instance().activations(), 1);
  // Going to the background adds no activation; only the return does, so one round trip takes the
  // count from 1 to 2.
  engine.SendPause(true);
  EXPECT_EQ(SocialLoginSdk::Instance().activations(), 1);
  engine.SendPause(false);
  EXPECT_EQ(SocialLoginSdk::Instance().activations(), 2);
}

TEST_F(ZuFacebookLoginButtonTest, ACancelledLoginChangesNothingAndASuccessfulOneReportsAndHides) {
  Reporter();
  Remote(R"({"facebook_login_button_enable":true})");
  ZuFacebookLoginButton* login = Create();
  Frames(12);
  ASSERT_TRUE(login->State());

  login->button()->Click();
  EXPECT_TRUE(SocialLoginSdk::Instance().IsDialogOpen());
  EXPECT_TRUE(SocialLoginSdk::Instance().Cancel());
  EXPECT_TRUE(login->State());
  EXPECT_EQ(ZuFacebookLoginButton::successfullLoginsCount(), 0);
  // The cancelled attempt must leave no report, so that the single fb_login line counted below
  // belongs to the accepted one.
  EXPECT_FALSE(log.Contains("fb_login"));

  login->button()->Click();
  EXPECT_TRUE(SocialLoginSdk::Instance().Accept());
  EXPECT_FALSE(login->State());
  EXPECT_EQ(ZuFacebookLoginButton::successfullLoginsCount(), 1);
  EXPECT_EQ(
      log.Count("progress?game_id=com.mergeidle.game&gaid=(hidden)&type=fb_login&is_new_record="
                "True"),
      1);
  // Enabling the object again gives the component a chance to show the button, and the remote flag
  // still allows it; the stored count of 1 is what keeps it hidden.
  login->gameObject()->SetActive(false);
  login->gameObject()->SetActive(true);
  EXPECT_FALSE(login->State()) << "enabled again: still hidden, a login was made";
}

}  // namespace
