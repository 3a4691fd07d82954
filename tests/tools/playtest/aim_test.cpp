/*
 * Runs short playtest scripts whose aim command must turn a camera by dragging on a look area,
 * then casts a ray from the camera to see what the crosshair rests on. The scene holds a camera
 * that eases into its turns, a look area across the screen and three colliders, so that a target
 * can be picked by name or by tag. The scene must be added to the game before the script that
 * loads it is run.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/kits/touch/look_area.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "playtest/playthrough.h"

namespace vx::playtest {
namespace {

/// Turns its camera by the look area's axes, easing into each turn as a weighted view does.
struct EasedLook : Component {
    Vec2 wanted{};  ///< yaw and pitch, degrees
    // The angles the camera really has, which trail behind `wanted`.
    Vec2 shown{};
    float degreesPerUnit = 1.5f;

    void frame() override {
        const VirtualInput& sticks = service<VirtualInput>();
        wanted += Vec2{sticks.axis("Mouse X"), -sticks.axis("Mouse Y")} * degreesPerUnit;
        // Closes 35% of the remaining gap each frame: with 10 degrees wanted, the view stands at
        // 3.5 after one frame and about 5.8 after two. The camera therefore goes on turning after
        // a drag has stopped.
        shown = glm::mix(shown, wanted, 0.35f);
        // Yaw is kept in x and pitch in y, while the rotation takes pitch first, hence the swap.
        object().setRotation(fromEuler({shown.y, shown.x, 0}));
    }
};

/// A range: a camera, a look area over the whole screen, and a box off to the right and up, or behind.
void addRange(Playthrough& game, Vec3 target) {
    // The target is captured by value because the scene is built when the script loads it, after
    // this function has returned.
    game.world().addScene("Range", [target](World& world) {
        world.create("Eye").setTag(Camera::mainTag).add<Camera>().object().add<EasedLook>();
        Canvas& canvas = world.create("Canvas").add<Canvas>();
        RectTransform& area = addElement(canvas.object(), "Look Area").stretch({});
        area.object().add<ImageView>().color = Color{0, 0, 0, 0};
        area.object().add<LookArea>();
        world.create("Dummy").setPosition(target).add<BoxCollider>();
        // Three times as far out in the same direction from the origin: a target at (6, 2, 10)
        // puts this one at (18, 6, 30).
        world.create("Decoy").setTag("Enemy").setPosition(target * 3.0f).add<BoxCollider>();
        // Shares its centre with the dummy, so either of the two satisfies the position check in
        // the test.
        world.create("Near Decoy").setTag("Enemy").setPosition(target).add<SphereCollider>();
    });
}

TEST(Aim, DragsTheCrosshairOntoTheNearestColliderByNameOrTag) {
    const struct {
        const char* what;
        Vec3 target;
        const char* name;
    } cases[] = {
        {"ahead, to the right and up", {6, 2, 10}, "Dummy"},
        {"to the left and down, by tag", {-8, -3, 9}, "Enemy"},
        {"behind", {3, 1, -10}, "Dummy"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        std::ostringstream out;
        // A new game for each case, so that no turn of the camera carries over into the next.
        Playthrough game{{.seed = 5}, out};
        addRange(game, each.target);
        std::istringstream script("load \"Range\"\nwait 0.2\naim \"" + std::string(each.name) + "\"\n");
        game.run(readScript(script, "test", Playthrough::commands()));

        // The shot's own ray, from the crosshair, meets the nearest of them.
        const Object& eye = Camera::main(game.world())->object();
        const std::optional<RayHit> hit = game.world().service<Physics>().raycast(eye.position(), eye.forward(), 1000);
        ASSERT_TRUE(hit);
        // Compares the centre of the object that was hit, not the point where the ray met its
        // surface, which lies off the centre.
        EXPECT_LT(glm::length(hit->object->position() - each.target), 0.01f) << hit->object->name();
    }
}

TEST(Aim, FailsWithoutATarget) {
    std::ostringstream out;
    Playthrough game{{.seed = 5}, out};
    addRange(game, {0, 0, 10});
    std::istringstream script("load \"Range\"\naim \"Nobody\"\n");
    try {
        game.run(readScript(script, "test", Playthrough::commands()));
        // Reached only when the script runs to its end without throwing.
        ADD_FAILURE() << "no failure";
    } catch (const Failure& error) {
        EXPECT_NE(std::string(error.what()).find("no collider named or tagged \"Nobody\""), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace vx::playtest
