/*
 * Builds the player as one tree of objects: an eye camera, beneath it a second camera for the
 * rifle in hand, and beneath that a holder for each rifle. The holder carries the gun, its sound
 * and the action clips, while the model two levels further down carries the clips for raising and
 * dipping it. Layers and clips are applied by searching the model, so its attachments have to be
 * in place first. The rig that comes back is a set of handles into the world's objects.
 */
#include "content/scenes/mission/player_rig.h"

#include "content/art/model.h"
#include "content/scenes/mission/rifle_clips.h"
#include "core/rifle/fps_input_controller.h"
#include "core/rifle/gun.h"
#include "core/rifle/gun_handle.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/player_controller.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx::stage {
namespace {

/// The field of view of each zoom step, from the scope's widest to its narrowest.
std::vector<float> zoomSteps() {
    // Each step keeps 86% of the one before: 30, 25.8, about 22.2 and so on, down to about 2
    // degrees at the nineteenth.
    std::vector<float> steps;
    steps.reserve(19);
    for (int i = 0; i < 19; ++i) steps.push_back(30.0f * std::pow(0.86f, static_cast<float>(i)));
    return steps;
}

// Reaches the renderers present at the time of the call, so a part spawned under the rifle later
// has to be put on the layer separately.
void onRifleLayer(Object& root) {
    for (const Ref<MeshRenderer>& renderer : root.allInChildren<MeshRenderer>()) {
        renderer->layer = rifleLayer;
        renderer->castsShadows = false;
    }
}

/// Swaps a rifle's attachment for a holder of every level of it, so that the upgrades can show the one bought.
std::vector<Ref<Object>> variants(Object& rifle, std::string_view part, int levels,
                                  art::Part (*make)(int rifle, int level)) {
    // The stock part goes first, or it would be drawn together with the chosen level. In the list
    // that comes back, the index is the level, and level 0 starts as the active one.
    if (const Ref<Object> stock = rifle.descendantNamed(part)) stock->destroy();
    Object& holder = rifle.addChild(fmt::format("{} Variants", part));
    std::vector<Ref<Object>> all;
    for (int level = 0; level < levels; ++level) {
        Object& variant = art::spawn(holder, make(0, level));
        variant.setActive(level == 0);
        all.emplace_back(variant);
    }
    return all;
}

art::Part magazineOf(int rifle, int level) { return art::magazineModel(rifle, level, 0); }

}  // namespace

PlayerRig buildPlayer(World& world) {
    PlayerRig rig;
    Object& player = world.create("Player").setTag(tags::player);
    rig.root = &player;

    Object& eye = player.addChild(objects::fpsCamera, {0, 1.6f, 0});
    eye.setTag(Camera::mainTag);
    rig.eye = &eye.add<Camera>();
    rig.eye->fieldOfView = 60;
    rig.eye->farClip = 2500;
    // This mask and the gun camera's are complements: layer 1 is bit value 2, which the eye leaves
    // out and the gun camera draws alone.
    rig.eye->layers = ~(1U << rifleLayer);
    eye.add<AudioListener>();

    Object& gunView = eye.addChild(objects::gunView);
    rig.gunView = &gunView;
    Camera& gunCamera = gunView.add<Camera>();
    gunCamera.depth = 1;
    // Clearing depth but not colour keeps the city's picture and lets the rifle draw over it,
    // however near a wall stands.
    gunCamera.clear = Camera::Clear::Depth;
    gunCamera.layers = 1U << rifleLayer;
    gunCamera.fieldOfView = art::heldFieldOfView;
    gunCamera.nearClip = 0.02f;
    gunCamera.farClip = 5;

    rig.motor = &player.add<FirstPersonController>();
    rig.motor->eye = eye;
    rig.motor->gunView = gunView;
    rig.handle = &player.add<GunHanddle>();
    rig.handle->FPScamera = *rig.eye;

    for (int rifle = 0; rifle < art::rifleCount; ++rifle) {
        const art::HeldPlace place = art::heldPlace(rifle);
        // addActionClips finds its way by position: the holder's first child must be the pose, and
        // the pose's first child the model.
        Object& holder = gunView.addChild(fmt::format("Rifle {}", rifle), place.position, place.euler);
        // The holder sways and works the action; the model inside it is the HUD's to dip and the intro's to raise.
        Object& model = art::spawn(holder.addChild("Pose"), art::rifleModel(rifle, {}));
        model.setTag(rifle == 2 ? tags::gunUsed : tags::gunUsed2);
        art::spawn(model, art::holdingHands(rifle, rgb(0xd8a884), rgb(0x3a4a3c)));
        // The swap comes before onRifleLayer, so that the variants get the layer too, and before
        // addActionClips, which looks up the magazine's holder by name.
        if (rifle == 0) {
            rig.scopes = variants(model, art::rifle_parts::scope, 4, &art::scopeModel);
            rig.muzzles = variants(model, art::rifle_parts::muzzle, 3, &art::muzzleModel);
            rig.magazines = variants(model, art::rifle_parts::magazine, 2, &magazineOf);
        }
        onRifleLayer(model);
        addModelClips(model.add<Animation>(), model);
        addActionClips(holder.add<Animation>(), holder);
        holder.add<AudioSource>();

        Gun& gun = holder.add<Gun>();
        gun.ZoomFOVLists = zoomSteps();
        gun.BoltTime = 0.5f;  // of the bolt clip: the handle is back and the case leaves
        gun.SemiAuto = rifle == 4;
        // The kick grows with the index: 2.5 for rifle 0, 3.7 for rifle 2, 4.9 for rifle 4.
        gun.KickPower = 2.5f + static_cast<float>(rifle) * 0.6f;
        rig.rifles[static_cast<std::size_t>(rifle)] = &gun;
        rig.models[static_cast<std::size_t>(rifle)] = &model;
        rig.handle->Guns.emplace_back(gun);
    }

    rig.input = &player.add<FPSInputController>();

    Object& cube = world.create("Player Cube").setTag(tags::playerCube);
    // Parented before it is placed, so that the 1.5 is measured from the player's origin and the
    // cube moves with the player.
    cube.setParent(&player);
    cube.setLocalPosition({0, 1.5f, 0});
    rig.aimMarker = &world.create("Aim Marker").setTag(tags::aimMarker);
    rig.actionView = &eye.addChild("Action Camera");
    return rig;
}

}  // namespace vx::stage
