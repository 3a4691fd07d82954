#pragma once

#include "core/mission/level_list.h"
#include "platform/scene/component.h"

namespace vx {

/// Creates the mission being played from the level list, before anything else in the mission scene starts.
class OnSelectedLevel : public Component {
public:
    static Ref<OnSelectedLevel> _instance;

    const Com_GPScriptable* Levels = nullptr;  ///< the campaign's list; let go of 0.5 s after start
    Ref<Object> CurrentLvlObj;                 ///< the mission object; the result panels destroy it
    int a = 0;                                 ///< the entry looked up

private:
    void created() override;
    void start() override { after(0.5s, &OnSelectedLevel::ReleaseAllPrefabResources); }
    void ReleaseAllPrefabResources() { Levels = nullptr; }
};

}  // namespace vx
