#include <string>
#include <vector>

#include "support/world_test.h"

namespace vx {
namespace {

/// What the handlers did, in order. It outlives the world, whose end still calls handlers.
std::vector<std::string> journal;

/// Writes each handler it receives into the journal, tagged with its own label.
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}

private:
    void note(const char* what) { journal.push_back(label_ + ":" + what); }
    void created() override { note("created"); }
    void onEnabled() override { note("enabled"); }
    void onDisabled() override { note("disabled"); }
    void start() override { note("start"); }
    void frame() override { note("frame"); }
    void onDestroyed() override { note("destroyed"); }

    std::string label_;
};

using LifeCycle = WorldTest;

TEST_F(LifeCycle, CreatedThenEnabledForAllBeforeAnyStartsAndStartsInOrderOfAdding) {
    world.build([&](World& w) {
        Object& a = w.create("a");
        a.add<Recorder>("a1");
        a.add<Recorder>("a2");
        w.create("b").add<Recorder>("b");
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"a1:created", "a1:enabled", "a2:created", "a2:enabled", "b:created",
                                                 "b:enabled"}));
    journal.clear();
    step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a1:start", "a2:start", "b:start", "a1:frame", "a2:frame", "b:frame"}));
}

TEST_F(LifeCycle, DisabledComponentIsCreatedButStartsOnlyWhenFirstEnabled) {
    Recorder* panel = nullptr;
    world.build([&](World& w) {
        panel = &w.create("panel").add<Recorder>("p");
        panel->setEnabled(false);
    });
    step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:created"}));
    panel->setEnabled(true);
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"p:created", "p:enabled", "p:start", "p:frame"}));
}

TEST_F(LifeCycle, InactiveObjectIsNotCreatedUntilActivated) {
    Object* hidden = nullptr;
    world.build([&](World& w) {
        hidden = &w.create("hidden");
        hidden->add<Recorder>("h");
        hidden->setActive(false);
    });
    step();
    EXPECT_TRUE(journal.empty());
    hidden->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"h:created", "h:enabled"}));
}

/// Adds a new object with a recorder on its first frame, and destroys a neighbour.
class Spawner : public Component {
public:
    explicit Spawner(Ref<Object> victim) : victim_(victim) {}

private:
    void frame() override {
        if (spawned_) return;
        spawned_ = true;
        world().create("late").add<Recorder>("late");
        victim_->destroy();
    }
    Ref<Object> victim_;
    bool spawned_ = false;
};

TEST_F(LifeCycle, ObjectsMadeOrDestroyedDuringAPassWaitForTheirTurn) {
    Ref<Object> victim;
    world.build([&](World& w) {
        Object& doomed = w.create("victim");
        doomed.add<Recorder>("v");
        victim = doomed;
        w.create("spawner").add<Spawner>(victim);
    });
    journal.clear();
    step();
    // The victim, added first, has its frame before the spawner asks for its end; it goes at the frame's end.
    EXPECT_EQ(journal, (std::vector<std::string>{"v:start", "v:frame", "late:created", "late:enabled", "late:start",
                                                 "v:disabled", "v:destroyed"}));
    EXPECT_FALSE(victim);
    journal.clear();
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"late:frame"}));
}

/// Asks for its own object's end, at no delay, on its first frame.
class Expiring : public Component {
    void frame() override { object().destroyAfter(0s); }
};

TEST_F(LifeCycle, TimedDestructionNeverFallsInTheFrameThatAskedForIt) {
    Ref<Object> body;
    world.build([&](World& w) { body = w.create("body").add<Expiring>().object(); });
    step();
    EXPECT_TRUE(body);
    step();
    EXPECT_FALSE(body);
}

TEST_F(LifeCycle, DestroyingAParentTakesTheChildrenAndKeptIndicesStay) {
    Object& cast = world.create("Characters").keepChildIndices();
    Ref<Object> first = cast.addChild("first");
    Ref<Object> second = cast.addChild("second");
    Ref<Object> grandchild = first->addChild("hat");
    first->destroy();
    step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(grandchild);
    ASSERT_EQ(cast.childCount(), 2);
    EXPECT_EQ(&cast.child(1), second.get());
    EXPECT_EQ(cast.child(0).name(), "Vacant");
}

}  // namespace
}  // namespace vx
