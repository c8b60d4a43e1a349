#include "platform/engine/TreeOrder.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

std::vector<std::string>* g_updatedNames = nullptr;

class NamesItsUpdate : public Component {
 public:
  void Update() override {
    if (g_updatedNames) g_updatedNames->push_back(gameObject()->name);
  }
};

// A change to the shape of the scene made after every index has been looked up once.
struct Reshape {
  const char* what;
  std::function<void(Engine&)> change;
};

void PrintTo(const Reshape& r, std::ostream* os) {
  *os << r.what;
}

GameObject* At(Engine& engine, const std::string& root, const std::string& path = "") {
  GameObject* r = engine.FindRoot(root);
  return path.empty() ? r : r->Find(path);
}

// Roots "a" (a0..a3), "b" (b0, an inactive pooled object, b1) and "c" (c0). Moving a0 under b
// gives b the version a had when a0's index was noted.
class TreeOrderTest : public testing_support::EngineTest,
                      public testing::WithParamInterface<Reshape> {
 protected:
  TreeOrderTest() {
    g_updatedNames = &updated;
    Spawn("a", nullptr, {"a0", "a1", "a2", "a3"});
    Spawn("b", nullptr, {"b0", "pool", "b1"});
    Spawn("c", nullptr, {"c0"});
    At(engine, "b", "pool")->SetActive(false);
  }
  ~TreeOrderTest() override { g_updatedNames = nullptr; }

  void Spawn(const std::string& name, GameObject* parent, const std::vector<std::string>& kids) {
    GameObject* o = engine.CreateGameObject(name, parent);
    o->AddComponent<NamesItsUpdate>();
    for (const auto& kid : kids) Spawn(kid, o, {});
  }

  // Runs a frame and expects its updates in tree order, found by walking the children lists.
  void ExpectFrameInTreeOrder() {
    std::vector<std::string> expected;
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
      if (!o.activeInHierarchy()) return;
      expected.push_back(o.name);
      for (const auto& child : o.children()) walk(*child);
    };
    for (const auto& root : engine.roots()) walk(*root);
    updated.clear();
    Frame();
    EXPECT_EQ(updated, expected);
  }

  // From the last entry of each list back, so that an index kept from before the change is
  // looked up before anything notes the list afresh.
  void ExpectSiblingIndicesOfTheLists() {
    std::function<void(const std::vector<std::unique_ptr<GameObject>>&)> check =
        [&](const auto& list) {
          for (size_t i = list.size(); i-- > 0;) {
            EXPECT_EQ(list[i]->siblingIndex(), static_cast<int>(i)) << list[i]->name;
            check(list[i]->children());
          }
        };
    check(engine.roots());
  }

  std::vector<std::string> updated;
};

// Each change (a destroyed object is first marked, then gone at the end of the frame), then a
// pooled object woken among its siblings joins the updates at its place in the tree.
TEST_P(TreeOrderTest, IndicesAndUpdatesFollowTheTreeAfterAChange) {
  Frame();
  ExpectSiblingIndicesOfTheLists();
  GetParam().change(engine);
  ExpectSiblingIndicesOfTheLists();
  ExpectFrameInTreeOrder();
  At(engine, "b", "pool")->SetActive(true);
  ExpectFrameInTreeOrder();
  ExpectSiblingIndicesOfTheLists();
}

const Reshape kReshapes[] = {
    {"child moved first", [](Engine& e) { At(e, "a", "a2")->SetSiblingIndex(0); }},
    {"child moved last", [](Engine& e) { At(e, "b", "b0")->SetSiblingIndex(9); }},
    {"child moved to another parent", [](Engine& e) { At(e, "a", "a0")->SetParent(At(e, "b")); }},
    {"child made a root", [](Engine& e) { At(e, "a", "a1")->SetParent(nullptr); }},
    {"root made a child", [](Engine& e) { At(e, "a")->SetParent(At(e, "c")); }},
    {"child destroyed", [](Engine& e) { e.Destroy(At(e, "b", "b0")); }},
    {"root destroyed", [](Engine& e) { e.Destroy(At(e, "a")); }},
    {"root created", [](Engine& e) { e.CreateGameObject("d")->AddComponent<NamesItsUpdate>(); }},
    {"scene unloaded but for one root",
     [](Engine& e) {
       e.DontDestroyOnLoad(At(e, "b"));
       e.UnloadScene();
       e.CreateGameObject("d")->AddComponent<NamesItsUpdate>();
     }},
};
INSTANTIATE_TEST_SUITE_P(Reshapes, TreeOrderTest, testing::ValuesIn(kReshapes),
                         testing_support::PrintedName{});

}  // namespace
