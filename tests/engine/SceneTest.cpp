/*
 * Checks the life of objects and components: the order of their callbacks, scene loads, layout,
 * parenting, sorting and the state that a new run resets. Small components write their callbacks
 * to a list or run a given step, and the tests compare what was recorded after whole frames.
 * Destroying an object or loading a scene is therefore judged only after stepFrames, while layout
 * and transforms are read at once.
 */
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/SceneView.h"
#include "tests/support/engine/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

// Holds a reference to the list, so the list must outlive the component, up to and including
// onDestroyed.
class Witness : public Component {
public:
    explicit Witness(Events& events) : m_events(events) {}

private:
    void onCreate() override { m_events.push_back("create"); }
    void onActivate() override { m_events.push_back("activate"); }
    void onStart() override { m_events.push_back("start"); }
    void onFrame() override { m_events.push_back("frame"); }
    void onLateFrame() override { m_events.push_back("late"); }
    void onDeactivate() override { m_events.push_back("deactivate"); }
    void onDestroyed() override { m_events.push_back("destroyed"); }

    Events& m_events;
};

class EachFrame : public Component {
public:
    explicit EachFrame(Action step) : m_step(std::move(step)) {}
    void onFrame() override { m_step(); }

private:
    Action m_step;
};

MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(arg, Vec2(x, y)) < 1e-3f;
}

using SceneTest = EngineTest;

TEST_F(SceneTest, AComponentHearsNothingUntilItsTemplateIsWholeAndLivesToTheEndOfItsLastFrame) {
    Events events;
    templates().add("Things/Inner", [&](Object& root) { root.add<Witness>(events); });
    templates().add("Things/Outer", [&](Object& root) {
        templates().instantiate("Things/Inner", &root);
        // Runs inside the outer template, when the inner one is already built: a nested
        // instantiate must not wake its components before the outermost template is done.
        EXPECT_THAT(events, IsEmpty());
    });

    const Ref<Object> outer = templates().instantiate("Things/Outer");
    stepFrames();
    // The exchange empties the list, so the check after destroy sees the second frame alone.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("create", "activate", "start", "frame", "late"));

    outer->destroy();
    // Between destroy and the end of the frame the object is no longer shown, but the Ref still
    // holds and the components get one last frame.
    EXPECT_TRUE(outer);
    EXPECT_FALSE(isShown("Outer/Inner"));
    stepFrames();
    EXPECT_THAT(events, ElementsAre("frame", "late", "deactivate", "destroyed"));
    EXPECT_FALSE(outer);
}

TEST_F(SceneTest, OneComponentMayHideAnotherOrThrowWithoutUpsettingTheFrame) {
    int hiddenRuns = 0;
    int laterRuns = 0;
    Object& hidden = world().create("Hidden");
    // Rude gets its component before Hidden does, and the expected 0 runs depend on its step
    // coming first. It hides the other object and then throws, so one step tries both
    // disturbances.
    world().create("Rude").add<EachFrame>([&] {
        hidden.setActive(false);
        throw std::runtime_error("rude");
    });
    hidden.add<EachFrame>([&] { ++hiddenRuns; });
    world().create("Later").add<EachFrame>([&] { ++laterRuns; });

    stepFrames(3);

    EXPECT_EQ(hiddenRuns, 0);
    EXPECT_EQ(laterRuns, 3);
    expectError("rude");
}

TEST_F(SceneTest, LoadingASceneSparesOnlyTheSurvivorsAndEndsTheConnectionsOfTheRest) {
    templates().addScene("Next", [](Object& root) { root.addChild("Stage").setTag("Spotlight"); });
    Object& old = world().create("Old");
    // Keeper is a child of an object that does not survive, so it must be taken out of Old before
    // Old goes; afterwards it is found by its own name, without a parent.
    old.addChild("Keeper").surviveSceneLoads();
    Signal<> signal;
    signal.connect(old, [] { ADD_FAILURE() << "The owner is gone"; });
    const auto callback = guarded(old, [] { ADD_FAILURE() << "The owner is gone"; });

    world().loadScene("Next");
    stepFrames();
    signal.emit();
    callback();

    EXPECT_FALSE(isShown("Old"));
    EXPECT_TRUE(isShown("Keeper"));
    EXPECT_EQ(world().findByTag("Spotlight"), &object("Next/Stage"));
}

TEST_F(SceneTest, AnchoredChildrenFollowTheirParentsRectangle) {
    Object& panel = world().create("Panel").setSize({200, 100}).setPivot(Anchor::BottomLeft);
    Object& corner = panel.addChild("Corner").place({-10, -20}, {8, 8}, Anchor::TopRight);
    Object& inner = panel.addChild("Inner").stretch({.left = 10, .top = 20, .right = 30, .bottom = 0});

    panel.setSize({400, 300});

    // The offset is kept from the top right corner: 400 - 10 and 300 - 20. The stretched child
    // keeps its margins instead: 400 - 10 - 30 = 360 wide and 300 - 20 - 0 = 280 high.
    EXPECT_THAT(corner.position(), IsAt(390, 280));
    EXPECT_THAT(inner.size(), IsAt(360, 280));
    EXPECT_THAT(inner.worldTransform()(inner.rect().min), IsAt(10, 0));
}

TEST_F(SceneTest, ANewParentLeavesAnObjectWhereItWasInTheWorld) {
    Object& turned = world().create("Turned").setPosition({3, 1}).setRotation(90).setScale(0.01f);
    Object& mirrored = world().create("Mirrored").setPosition({1, 2}).setRotation(30).setScale({-2, 2});
    // A point off the origin also shows rotation, scale and mirroring, which comparing positions
    // would miss. To keep it in place under a parent scaled by 0.01, the child's own scale has to
    // grow a hundredfold.
    const Vec2 tip = mirrored.worldTransform()({1, 1});

    mirrored.setParent(&turned);

    EXPECT_THAT(mirrored.worldTransform()({1, 1}), IsAt(tip.x, tip.y));
    // Turned is now the parent of Mirrored, so this would close a loop in the hierarchy.
    EXPECT_THROW(turned.setParent(&mirrored), std::logic_error);
}

TEST_F(SceneTest, SortingIsInheritedAndTheHierarchyBreaksTies) {
    const auto add = [](Object& parent, const char* name) -> Object& {
        return parent.addChild(name).add<PointerTarget>().object();
    };
    Object& raised = add(world().root(), "raised").setSorting(SortingLayer::Default, 5);
    add(raised, "raised child");
    add(raised, "sunk child").setSorting(SortingLayer::Background, 9);
    add(world().root(), "plain");

    Events order;
    for (const ObjectView& view : viewPointerTargets())
        order.push_back(view.object->name());

    // The layer counts before the number: Background 9 lies below Default 0. The child without a
    // sorting of its own takes the 5 of its parent, and the tie puts it after the parent.
    EXPECT_THAT(order, ElementsAre("sunk child", "plain", "raised", "raised child"));
}

TEST_F(SceneTest, ANewRunStartsCleanAndTheSameSeedRepeats) {
    struct Counter {
        int count = 0;
    };
    restartRuntime(7);
    const int first = randomSource().range(0, 1'000'000);
    Runtime::singleton<Counter>().count = 3;

    restartRuntime(7);
    // Draws from the cosmetic source first, to show that this does not shift the sequence of
    // randomSource.
    cosmeticRandom().next();

    EXPECT_EQ(randomSource().range(0, 1'000'000), first);
    EXPECT_EQ(Runtime::singleton<Counter>().count, 0);
}

TEST_F(SceneTest, AResourcePathCannotLeaveTheResourceFolder) {
    EXPECT_TRUE(resources().readText("Atlas/Sprites"));
    // Going up and back down, or giving the full path, is refused even though the same resource is
    // readable by its plain path.
    EXPECT_FALSE(resources().readText("../Resources/Atlas/Sprites"));
    EXPECT_FALSE(resources().readText((builtResourceFolder() / "Atlas/Sprites").string()));
}

} // namespace
} // namespace Engine
