/*
 * Puts the mission that the save points to into the scene, as an instance of its list entry's
 * template.
 */
#include "core/mission/on_selected_level.h"

#include "core/mission/stored_index.h"
#include "services/names/keys.h"

namespace vx {

Ref<OnSelectedLevel> OnSelectedLevel::_instance;

void OnSelectedLevel::created() {
    if (_instance) {
        object().destroy();
    } else {
        _instance = this;
    }
    if (!Levels || Levels->lvlObjects.empty()) throw std::runtime_error("the mission scene has no level list");
    // The clamp to the list's length keeps the subscript below in range.
    a = storedIndex(service<Preferences>(), keys::levelNum1, std::ssize(Levels->lvlObjects));
    CurrentLvlObj = world().instantiate(Levels->lvlObjects[static_cast<std::size_t>(a)].CompainCurrentlvlPrefeb);
}

}  // namespace vx
