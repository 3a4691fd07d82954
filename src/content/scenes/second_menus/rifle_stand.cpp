/*
 * Builds a rifle from a body stripped of its swappable parts, then spawns every level of each kind
 * side by side under that kind's holder. Nothing here hides a level, so a caller that wants one at
 * a time has to pick it.
 */
#include "content/scenes/second_menus/rifle_stand.h"

#include "content/art/rifles/rifle.h"

namespace vx::second_menus {

Object& rifleOnShow(Object& parent, int rifle, std::string_view partsName, PartTags tagged, bool plainFirst) {
    art::Part body = art::rifleModel(rifle, {});
    body.name = "Body";
    // Left in, these would be drawn a second time under the levels spawned below.
    for (std::string_view swapped : {art::rifle_parts::scope, art::rifle_parts::muzzle, art::rifle_parts::magazine}) {
        std::erase_if(body.parts, [&](const art::Part& part) { return part.name == swapped; });
    }
    Object& model = parent.addChild(fmt::format("Rifle {}", rifle), {0, 0, 0}, {0, 90, 0});
    // The grip sits at the origin and the barrel runs forward: centre the rifle on the stand.
    Object& centred = model.addChild("Centred", {0, -0.05f, -0.35f});
    art::spawn(centred, body);
    Object& parts = centred.addChild(partsName);

    const auto levels = [&](std::string_view kind, auto make) {
        const art::Part first = make(0);
        Object& holder = parts.addChild(kind, first.position);
        if (tagged == PartTags::Holders) holder.setTag(kind);
        // With plainFirst the loop runs from -1, and the clamp below builds that entry from
        // make(0) too: "Level 0" and "Level 1" share a model.
        const int from = plainFirst ? -1 : 0;
        for (int level = from; level < art::attachmentLevels; ++level) {
            art::Part variant = make(std::max(level, 0));
            variant.name = fmt::format("Level {}", level + 1);
            // The holder already stands at the first level's position, so only the difference is
            // kept; otherwise the offset would count twice.
            variant.position = variant.position - first.position;
            Object& item = art::spawn(holder, variant);
            if (tagged == PartTags::Items) item.setTag(kind);
        }
    };
    levels("scope", [&](int level) { return art::scopeModel(rifle, level); });
    levels("muzzle", [&](int level) { return art::muzzleModel(rifle, level); });
    levels("magazine", [&](int level) {
        art::Part magazine = art::magazineModel(rifle, level, 0);
        std::erase_if(magazine.parts, [](const art::Part& part) { return part.name == art::rifle_parts::rounds; });
        return magazine;
    });
    levels("ammo", [&](int level) {
        art::Part magazine = art::magazineModel(rifle, 0, level);
        art::Part rounds{.name = "Rounds", .position = magazine.position, .euler = magazine.euler};
        // A magazine without rounds still yields an empty part, so the level numbering has no
        // gaps.
        if (const art::Part* found = magazine.find(art::rifle_parts::rounds)) rounds.parts.push_back(*found);
        return rounds;
    });
    return model;
}

}  // namespace vx::second_menus
