#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "content/art/palette.h"

namespace vx::art {

enum class Build : std::uint8_t { Man, Woman };
enum class Hair : std::uint8_t { Bald, Short, Side, Curly, Long, Bun, Ponytail };
enum class Facial : std::uint8_t { None, Moustache, Beard, Stubble };
enum class Hat : std::uint8_t { None, Cap, Fedora, Beanie, Helmet, PoliceCap };
/// What covers the upper body. A suit, the uniforms and the overalls bring their trousers with them.
enum class Top : std::uint8_t { Suit, Jacket, Coat, Shirt, TShirt, Hoodie, Dress, Police, Prisoner, Guard };
enum class Bottom : std::uint8_t { Trousers, Jeans, Skirt, Shorts };
enum class Eyewear : std::uint8_t { None, Glasses, Sunglasses };
enum class Prop : std::uint8_t { None, Briefcase, Bag, Phone, Pistol, Rifle, CashBag, Umbrella, Laptop };

/// The colour a prop has unless a mission names one: the leather of a briefcase, the canvas of a bag.
constexpr Color standardColor(Prop prop) {
    switch (prop) {
        case Prop::Briefcase: return palette::brown;
        case Prop::Bag: return palette::rose;
        case Prop::CashBag: return palette::tan;
        case Prop::Umbrella: return palette::navy;
        default: return palette::white;
    }
}

/// Skin tones from light to dark.
inline constexpr std::array<Color, 6> skinTones{rgb(0xf3d2b6), rgb(0xe6b892), rgb(0xd09a6e),
                                                rgb(0xb07850), rgb(0x8a5a3a), rgb(0x5e3c28)};

/// What a person looks like, written in one line by a mission: `man().hat(navy).suit(grey)`.
struct PersonLook {
    Build build = Build::Man;
    Color skin = skinTones[1];
    Hair hair = Hair::Short;
    Color hairColor = rgb(0x3b2a20);
    Facial facial = Facial::None;
    Color hatColor = palette::navy;
    Top top = Top::Shirt;
    Color topColor = palette::sky;
    Color accent = palette::wine;  ///< tie, scarf, shirt under a jacket or suit
    Bottom bottom = Bottom::Trousers;
    Color bottomColor = palette::charcoal;
    Color shoeColor = rgb(0x2e2520);
    Eyewear eyewear = Eyewear::None;
    bool masked = false;
    Color maskColor = palette::ink;
    bool bombVest = false;
    Prop rightHand = Prop::None;
    Prop leftHand = Prop::None;
    Color rightHandColor = palette::white;  ///< the body of a bag, briefcase or umbrella
    Color leftHandColor = palette::white;

    PersonLook& skinTone(int tone) { return skinColor(skinTones[static_cast<std::size_t>(tone) % skinTones.size()]); }
    PersonLook& skinColor(Color color) { return skin = color, *this; }
    PersonLook& hairStyle(Hair style, Color color) { return hair = style, hairColor = color, *this; }
    PersonLook& hairStyle(Hair style) { return hair = style, *this; }
    PersonLook& bald() { return hair = Hair::Bald, *this; }
    PersonLook& moustache() { return facial = Facial::Moustache, *this; }
    PersonLook& beard() { return facial = Facial::Beard, *this; }
    PersonLook& stubble() { return facial = Facial::Stubble, *this; }

    /// A cap, unless a kind is named.
    PersonLook& hat(Color color) { return hat(Hat::Cap, color); }
    PersonLook& hat(Hat kind, Color color = palette::navy) { return hat_ = kind, hatColor = color, *this; }
    PersonLook& fedora(Color color = palette::charcoal) { return hat(Hat::Fedora, color); }
    PersonLook& beanie(Color color = palette::wine) { return hat(Hat::Beanie, color); }
    PersonLook& helmet(Color color = palette::olive) { return hat(Hat::Helmet, color); }

    PersonLook& suit(Color color, Color tie = palette::wine) {
        return wear(Top::Suit, color), accent = tie, trousers(color);
    }
    PersonLook& jacket(Color color, Color under = palette::paper) {
        return wear(Top::Jacket, color), accent = under, *this;
    }
    PersonLook& coat(Color color) { return wear(Top::Coat, color); }
    PersonLook& shirt(Color color) { return wear(Top::Shirt, color); }
    PersonLook& tshirt(Color color) { return wear(Top::TShirt, color); }
    PersonLook& hoodie(Color color) { return wear(Top::Hoodie, color); }
    PersonLook& dress(Color color) {
        return wear(Top::Dress, color), bottom = Bottom::Skirt, bottomColor = color, *this;
    }
    /// Police blue with a cap and badge.
    PersonLook& police() {
        wear(Top::Police, rgb(0x3a5a8c));
        hat(Hat::PoliceCap, rgb(0x1f2a40));
        return trousers(rgb(0x1f2a40));
    }
    /// Orange overalls from neck to ankle.
    PersonLook& prisoner() { return wear(Top::Prisoner, palette::orange), trousers(palette::orange); }
    PersonLook& guard() { return wear(Top::Guard, rgb(0x5c6650)), trousers(rgb(0x34382e)); }

    PersonLook& trousers(Color color) { return bottom = Bottom::Trousers, bottomColor = color, *this; }
    PersonLook& jeans(Color color = palette::denim) { return bottom = Bottom::Jeans, bottomColor = color, *this; }
    PersonLook& skirt(Color color) { return bottom = Bottom::Skirt, bottomColor = color, *this; }
    PersonLook& shorts(Color color) { return bottom = Bottom::Shorts, bottomColor = color, *this; }
    PersonLook& shoes(Color color) { return shoeColor = color, *this; }

    PersonLook& glasses() { return eyewear = Eyewear::Glasses, *this; }
    PersonLook& sunglasses() { return eyewear = Eyewear::Sunglasses, *this; }
    PersonLook& mask(Color color = palette::ink) { return masked = true, maskColor = color, *this; }
    PersonLook& wearingBombVest() { return bombVest = true, *this; }

    PersonLook& holding(Prop prop) { return holding(prop, standardColor(prop)); }
    PersonLook& holdingLeft(Prop prop) { return holdingLeft(prop, standardColor(prop)); }
    /// A bag, briefcase or umbrella in the colour the briefing gives it: "a black bag full of drugs".
    PersonLook& holding(Prop prop, Color color) { return rightHand = prop, rightHandColor = color, *this; }
    PersonLook& holdingLeft(Prop prop, Color color) { return leftHand = prop, leftHandColor = color, *this; }

    Hat hatKind() const { return hat_; }

private:
    PersonLook& wear(Top kind, Color color) { return top = kind, topColor = color, *this; }

    Hat hat_ = Hat::None;
};

/// A man in a light shirt and dark trousers, short hair.
inline PersonLook man() { return {}; }
/// A woman in a blouse and skirt, long hair.
inline PersonLook woman() {
    PersonLook look;
    look.build = Build::Woman;
    look.hair = Hair::Long;
    look.hairColor = rgb(0x5a3a24);
    look.topColor = palette::cream;
    look.bottom = Bottom::Skirt;
    look.bottomColor = palette::navy;
    look.shoeColor = palette::wine;
    return look;
}

}  // namespace vx::art
