/*
 * Gives the mission scripts shared ways to cue, move and turn people whose links may be absent,
 * and to reach the scene's common objects. send and halt ask alive first, so for a dead person
 * they touch neither path nor animator, while cue checks only that the link and an animator exist.
 */
#include "missions/staging/cast.h"

#include <cmath>

#include "core/mission/enemy_counter.h"
#include "platform/animation/animator.h"
#include "platform/kits/first_person/damage_manager.h"
#include "services/names/objects.h"

namespace vx::cast {

bool alive(const Ref<Object>& person) {
    if (!person) return false;
    const Ref<DamageReceiver> health = person->find<DamageReceiver>();
    // Someone without a DamageReceiver has no hit points to lose and counts as alive; exactly 0
    // hit points is already dead.
    return !health || health->hp > 0;
}

Animator* animatorOf(Object& person) { return person.findInChildren<Animator>().get(); }

void cue(const Ref<Object>& person, std::string_view parameter, bool value) {
    if (!person) return;
    if (Animator* animator = animatorOf(*person)) animator->setBool(parameter, value);
}

void send(const Ref<Object>& person, const Ref<Object>& path, std::string_view pose) {
    if (!alive(person)) return;
    cue(person, pose);
    path->setActive(true);
}

void halt(const Ref<Object>& person, const Ref<Object>& path, std::string_view pose) {
    if (!alive(person)) return;
    path->setActive(false);
    cue(person, pose);
}

void face(Object& person, Vec3 point) {
    const Vec3 away = point - person.position();
    if (away.x == 0 && away.z == 0) return;  // straight above or below: any heading is as good
    // Measured from the z axis towards x: a point straight along +z gives 0, along +x 90 and along
    // -x -90.
    const float heading = glm::degrees(std::atan2(away.x, away.z));
    person.setEuler({0, heading, 0});
}

void faceTagged(Object& person, std::string_view tag) {
    if (const Ref<Object> marker = person.world().findWithTag(tag)) face(person, marker->position());
}

EnemyCounter& counter(World& world) { return world.find(objects::gameManager)->get<EnemyCounter>(); }
Object& characters(World& world) { return *world.find(objects::characters); }
Object& pathsRun(World& world) { return *world.find(objects::pathsRun); }

void releasePath(World& world, int index) {
    const Object& people = characters(world);
    // A place with no animator under it is a dead person's. An index beyond the list has no person
    // to check, so its path is switched on.
    if (index < people.childCount() && !animatorOf(people.child(index))) return;
    pathsRun(world).child(index).setActive(true);
}

bool bulletInFlight(const World& world) {
    for (const std::string_view name :
         {objects::bulletCamera2, objects::bulletCamera4, objects::bulletCamera5, objects::bulletCamera6}) {
        if (world.find(name)) return true;
    }
    return false;
}

}  // namespace vx::cast
