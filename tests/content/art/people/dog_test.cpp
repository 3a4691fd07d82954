/*
 * Drives a spawned dog's animator through its run and barking bools and checks which state wins,
 * then how the jaw and the carried bag sit on the head and how far the bark opens the jaw.
 */
#include "content/art/people/dog.h"

#include <gtest/gtest.h>

#include "support/world_test.h"

namespace vx::art {
namespace {

class Dog : public WorldTest {};

TEST_F(Dog, RunsAndBarksOnItsBoolsAndBarkingWins) {
    // The new reference is already in scope in its own initialiser and hides the function dog(),
    // hence art::dog().
    Object& dog = spawnDog(world.create("Stage"), art::dog().carrying(Prop::Bag, palette::ink), "Dog");
    Animator& animator = dog.get<Animator>();
    step(2);
    EXPECT_EQ(animator.currentState(), "Stand");
    const struct {
        bool run, barking;
        std::string_view state;
    } cases[] = {{true, false, "Run"},
                 {true, true, "Barking"},
                 {false, true, "Barking"},
                 {true, false, "Run"},
                 {false, false, "Stand"}};
    // One animator runs through the rows in order, so a row also tests the change from the one
    // before it, such as barking straight back to running.
    for (const auto& c : cases) {
        animator.setBool(dog_parameters::run, c.run);
        animator.setBool(dog_parameters::barking, c.barking);
        step(40);
        EXPECT_EQ(animator.currentState(), c.state) << "run " << c.run << ", barking " << c.barking;
    }
}

TEST_F(Dog, TheBarkOpensTheJawAndTheBagHangsFromTheMouth) {
    Object& dog = spawnDog(world.create("Stage"), art::dog().carrying(Prop::Bag, palette::ink), "Dog");
    const Ref<Object> jaw = dog.descendantNamed("Jaw");
    const Ref<Object> bag = dog.descendantNamed(dog_parts::carried);
    ASSERT_TRUE(jaw && bag);
    EXPECT_EQ(bag->parent(), jaw->parent()) << "held by the head, so that it follows the bark";
    EXPECT_GT(bag->position().y, 0.15f) << "clear of the ground";
    dog.get<Animator>().setBool(dog_parameters::barking, true);
    float widest = 0;
    // The jaw opens and shuts, so the widest angle over 90 steps is kept; a single frame could
    // catch it closed.
    for (int frame = 0; frame < 90; ++frame) {
        step();
        widest = std::max(widest, jaw->localEuler().x);
    }
    EXPECT_GT(widest, 20) << "the jaw snaps open";
    EXPECT_LT(triangleCount(dogModel(art::dog().carrying(Prop::Bag))), 2000);
}

}  // namespace
}  // namespace vx::art
