#include "content/art/people/photo_hand.h"

#include "content/art/palette.h"
#include "platform/render/mesh_builder.h"

namespace vx::art {

namespace {

/// Where the card sits in the view when the hand is up: half a metre ahead, a little below the middle.
constexpr Vec3 held{0, -0.02f, 0.45f};

}  // namespace

Part photoHandModel(Color skin, Color sleeve) {
    MeshBuilder hand;
    // Thumb over the card's lower left corner, fingers behind it, the forearm running down and away to the left.
    hand.bevelledBox({-0.02f, -0.05f, 0.012f}, {0.09f, 0.1f, 0.03f}, 0.012f, skin);
    hand.beam({0.0f, -0.03f, -0.004f}, {0.035f, 0.01f, -0.004f}, {0.022f, 0.016f}, skin);
    hand.tube({-0.05f, -0.1f, 0.03f}, {-0.2f, -0.32f, 0.12f}, 0.035f, 0.045f, sleeve, 8);
    hand.tube({-0.06f, -0.1f, 0.03f}, {-0.08f, -0.12f, 0.04f}, 0.045f, 0.047f, Paint{sleeve.shaded(0.8f)}, 8);

    // A white-bordered print: the picture's quad, facing -Z, just in front of its border.
    const float w = 0.075f, h = 0.1f;
    MeshBuilder card;
    card.quad({w, -h, 0}, {w, h, 0}, {-w, h, 0}, {-w, -h, 0}, Paint{palette::white});
    MeshBuilder border;
    border.box({0, 0, 0.002f}, {w * 2 + 0.016f, h * 2 + 0.016f, 0.003f}, Paint{palette::paper});

    Part root{"Photo Hand", held, {}, {{hand.build(), palette::white}}, {}};
    root.parts.push_back(
        {std::string(photoCard), {0.055f, 0.06f, 0}, {0, 0, -4}, {{card.build(), palette::white}}, {}});
    return root;
}

ClipPtr handAnimationClip() {
    static const ClipPtr clip = [] {
        auto made = std::make_shared<Clip>("HandAnimation", 2.5s, Wrap::ClampForever);
        const Vec3 below = held + Vec3{-0.12f, -0.45f, 0.05f};
        made->position("", {{0, below}, {0.7f, held + Vec3{0, 0.01f, 0}}, {0.9f, held}, {2.5f, held}});
        made->rotation("", {{0, {30, 0, 25}}, {0.7f, {-2, 0, -2}}, {0.9f, {}}, {1.7f, {0, 5, 2}}, {2.5f, {}}});
        return made;
    }();
    return clip;
}

}  // namespace vx::art
