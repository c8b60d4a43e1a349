/*
 * Checks how answers given as text become consent flags and events, and when the component puts
 * its question to the consent plug-in. Answers arrive through the submit methods or through
 * ConsentPlugin, which either holds a ready choice or is answered by hand. Questions are counted
 * by their log line, so the timing tests step the clock across the first 0.1 s and the five-second
 * rounds and compare the counts.
 */
#include "services/GDPRConsent.h"

#include <gtest/gtest.h>

#include "ConsentFixture.h"

namespace {

using consent::ConsentPlugin;

class GDPRConsentTest : public services_testing::ConsentFixture {
 protected:
  int Asks() const { return log.Count("###GDPRConsent [static]: called for publisherId:"); }
};

TEST_F(GDPRConsentTest, OnlyTrueInAnyLetterCaseIsConsent) {
  auto* gdpr = Add<GDPRConsent>("GDPRConsent");
  std::vector<bool> ads, analytics, sceneAds;
  auto a = GDPRConsent::OnAdsConsent.Listen([&](bool v) { ads.push_back(v); });
  auto b = GDPRConsent::OnAnalyticsConsent.Listen([&](bool v) { analytics.push_back(v); });
  auto c = gdpr->onAdsConsent.Listen([&](bool v) { sceneAds.push_back(v); });
  const std::pair<const char*, bool> cases[] = {{"true", true}, {"TRUE", true}, {"True", true},
                                                {"1", false},   {"yes", false}, {"", false}};
  for (const auto& [value, expected] : cases) {
    gdpr->submitUserConsentAds(value);
    gdpr->submitUserConsentAnalytics(value);
    EXPECT_EQ(gdpr->_isConsentAds(), expected) << value;
    EXPECT_EQ(gdpr->_isConsentAnalytics(), expected) << value;
    EXPECT_EQ(ads.back(), expected) << value;
    EXPECT_EQ(analytics.back(), expected) << value;
    EXPECT_EQ(analytics::UsageAnalytics::enabled, expected) << value;
  }
  // Six answers raise six events although the value changes only once, from the third to the
  // fourth: repeats are not filtered out.
  EXPECT_EQ(ads.size(), std::size(cases)) << "every answer raises the events again";
  EXPECT_EQ(sceneAds, ads);
  EXPECT_TRUE(gdpr->_isConsentAdsSet() && gdpr->_isConsentAnalyticsSet());
}

TEST_F(GDPRConsentTest, ABlankPublisherIdGivesTheBuiltInOneAndNoIdIsLogged) {
  for (const char* id : {"", "   "}) {
    engine::GameObject* object = engine.CreateGameObject("GDPRConsent");
    // The object sleeps until the id is set, because the component replaces a blank id as it
    // wakes.
    object->SetActive(false);
    auto* gdpr = object->AddComponent<GDPRConsent>();
    gdpr->publisherID = id;
    object->SetActive(true);
    EXPECT_EQ(gdpr->publisherID, GDPRConsent::PUBLISHER_ID_DEFAULT);
    Advance(0.2f);
    // The object must be gone before the next round, or the new component would count as a second
    // one and destroy its own object.
    engine::Destroy(object);
    Frame();
  }
  EXPECT_EQ(log.Count("USE DEFAULT GDPR PULISHER ID"), 2);
  EXPECT_EQ(Asks(), 2);
  EXPECT_FALSE(log.Contains(GDPRConsent::PUBLISHER_ID_DEFAULT));
}

TEST_F(GDPRConsentTest, ASecondComponentDestroysItsOwnObject) {
  Add<GDPRConsent>("GDPRConsent");
  engine::GameObject* second = engine.CreateGameObject("GDPRConsent");
  second->AddComponent<GDPRConsent>();
  Frame();
  EXPECT_EQ(engine.FindObjectsOfTypeAll<GDPRConsent>().size(), 1u);
}

TEST_F(GDPRConsentTest, AskedAfterATenthOfASecondAndAgainOnlyAfterFocusCameBack) {
  Add<GDPRConsent>("GDPRConsent");
  Advance(0.05f);
  EXPECT_EQ(Asks(), 0);
  Advance(0.1f);
  EXPECT_EQ(Asks(), 1);
  EXPECT_TRUE(ConsentPlugin::Instance().IsAsking());
  // Two five-second rounds pass here without another question.
  Advance(11);
  EXPECT_EQ(Asks(), 1) << "once per period of focus";
  engine.SendFocus(false);
  Advance(6);
  // The return of focus does not ask by itself; the next round of the loop does, within the 5.1 s
  // below.
  engine.SendFocus(true);
  EXPECT_EQ(Asks(), 1);
  Advance(5.1f);
  EXPECT_EQ(Asks(), 2);
  ConsentPlugin::Instance().Answer({true, true});
  engine.SendFocus(false);
  engine.SendFocus(true);
  Advance(11);
  EXPECT_EQ(Asks(), 2) << "the loop ends with the advertising answer";
}

TEST_F(GDPRConsentTest, OfflineTheAskWaitsForTheNetworkAndHappensOnce) {
  // The reachability function reads this variable through a reference, so setting it later brings
  // the game online.
  bool online = false;
  GDPRConsent::SetReachability([&] { return online; });
  auto* gdpr = Add<GDPRConsent>("GDPRConsent");
  ConsentPlugin::Instance().Configure("", consent::ConsentChoice{true, false});
  // Rounds of about five seconds fit at least six times into 30 s, hence the lower bounds on the
  // log counts.
  Advance(30);
  EXPECT_EQ(Asks(), 0);
  EXPECT_GE(log.Count("GDPRConsent: No internet connection!"), 6);
  EXPECT_GE(log.Count("###GDPRConsent: Check internet connection..."), 6);
  online = true;
  Advance(5.1f);
  EXPECT_EQ(Asks(), 1);
  // Equal counts mean that each wait that was started also ended.
  EXPECT_EQ(log.Count("###GDPRConsent: Internet connection wait - OK!"),
            log.Count("###GDPRConsent: Start waiting for internet connection"));
  // The two answers differ, so a mix-up of advertising and analytics would show.
  EXPECT_TRUE(gdpr->_isConsentAds());
  EXPECT_FALSE(gdpr->_isConsentAnalytics());
}

TEST_F(GDPRConsentTest, ThePlayerCanChooseAgainAndTheNewAnswersAreHandedOn) {
  auto* gdpr = Add<GDPRConsent>("GDPRConsent");
  ConsentPlugin::Instance().Configure("", consent::ConsentChoice{true, true});
  std::vector<bool> ads;
  auto heard = GDPRConsent::OnAdsConsent.Listen([&](bool v) { ads.push_back(v); });
  Advance(0.2f);
  // The ready choice has answered the first question; this one stays open until Answer() is
  // called.
  gdpr->AskAgain();
  EXPECT_TRUE(ConsentPlugin::Instance().IsAsking());
  ConsentPlugin::Instance().Answer({false, false});
  EXPECT_EQ(ads, (std::vector<bool>{true, false}));
  EXPECT_FALSE(gdpr->_isConsentAnalytics());
}

}  // namespace
