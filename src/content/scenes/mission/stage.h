#pragma once

#include <string_view>
#include <vector>

#include "content/art/people/person_look.h"
#include "content/art/vehicles/vehicle.h"
#include "content/scenes/city/city_map.h"
#include "platform/animation/path_mover.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"

/// The words in which a mission of the main campaign is staged: where the player lies, who stands where, who walks
/// which way. A mission reads like a stage direction:
///
///     Stage stage(mission);
///     stage.seenFrom(roofs::hotel);
///     stage.target(man().jacket(blue), "Real Target").at(cafe::door, 90).doing("Talking");
///     stage.bystander(woman().coat(red), "Friend").at(cafe::door + Vec3{1, 0, 0}, -90).escapesBy({...});
///
/// Person i of "Characters" walks path i of "Paths Run", as the scripts expect, so every person gets a path, even one
/// that never walks; and a dead person leaves an empty place behind, so that the indices hold.
namespace vx::stage {

/// What the rifle makes of a person: the tags on their hit zones and who counts their death.
enum class Role {
    Target,    ///< the single target: "Head" and "floor"
    Criminal,  ///< one of several: "Head1" and "Criminal", counted down by the mission
    Innocent,  ///< "floor1": killing one fails the mission
    /// No shot tag: the sniper kit's head and body zones take the flying round, and the mission's watcher decides
    /// by who is gone. The second campaign's people.
    Zoned,
};

/// Where a person stands and which way they face, in degrees about the vertical from +Z.
struct Spot {
    Vec3 position;
    float heading = 0;

    Spot(Vec3 position, float heading = 0) : position(position), heading(heading) {}
    Spot(const city::Site& site) : position(site.position), heading(site.heading) {}  // NOLINT: a place is a spot
    /// `by` metres along the spot's own right, up and forward.
    Spot moved(Vec3 by) const;
    Spot turned(float degrees) const { return {position, heading + degrees}; }
};

class Stage;

/// A person of the mission, as the stage directions go on to place and move them.
class Actor {
public:
    Actor(Stage& stage, Object& person, Object& path, int index)
        : stage_(stage), person_(person), path_(path), index_(index) {}

    Actor& at(Spot spot);
    Actor& at(Vec3 position, float heading) { return at(Spot{position, heading}); }
    /// Walks a route of the city, from wherever they stand.
    Actor& walks(std::span<const Vec3> route, float speed = 1.4f) {
        return walks(std::vector<Vec3>(route.begin(), route.end()), speed);
    }
    /// Walks (or runs, by `animatorBool`) this route from the start of the mission, at `speed` units a second.
    Actor& walks(std::vector<Vec3> route, float speed = 1.4f, std::string_view animatorBool = "Walk",
                 PathMover::Ends ends = PathMover::Ends::Stop);
    /// The route that the scripts set them running on later; it stays still until they do.
    Actor& escapesBy(std::vector<Vec3> route, float speed = 4.5f);
    /// An animator bool that is true from the start: "Talking", "Sit", "Nervous".
    Actor& doing(std::string_view animatorBool);
    Actor& hitPoints(int hp);

    Object& object() const { return person_; }
    Object& path() const { return path_; }
    int index() const { return index_; }

private:
    Stage& stage_;
    Object& person_;
    Object& path_;
    int index_;
};

/// Builds one mission object: its cast under "Characters", their paths under "Paths Run", its firing position and
/// its props. Every person carries an animator, a damage receiver, hit zones and a dead body in their likeness.
class Stage {
public:
    explicit Stage(Object& mission);

    /// Where the player lies: the mission's "player_position", facing `spot.heading`.
    Stage& seenFrom(Spot nest);
    /// The same, looking straight at `place` to begin with.
    Stage& seenFrom(Spot nest, Vec3 place);

    Actor target(const art::PersonLook& look, std::string_view name = "Real Target") {
        return cast(look, name, Role::Target);
    }
    Actor criminal(const art::PersonLook& look, std::string_view name) { return cast(look, name, Role::Criminal); }
    Actor bystander(const art::PersonLook& look, std::string_view name) { return cast(look, name, Role::Innocent); }
    Actor cast(const art::PersonLook& look, std::string_view name, Role role);

    /// A vehicle parked or driven by the mission, under the mission object.
    Object& vehicle(art::Vehicle kind, Color paint, Spot spot, std::string_view name);

    Object& mission() const { return mission_; }
    Object& characters() const { return characters_; }
    Object& paths() const { return paths_; }

private:
    Object& mission_;
    Object& characters_;
    Object& paths_;
    bool photographed_ = false;  ///< the photograph is taken of one mark only
};

/// Dresses a sitter as `look` and puts a camera in front of his face that takes one picture of it into `picture`:
/// the target's photograph, there from the first frame whether or not the mark is yet in the street.
void photograph(Object& mission, const art::PersonLook& look, const TexturePtr& picture);

}  // namespace vx::stage
