/*
 * Gives the gunfight missions their common handling of the health bar, the cracked screen, pauses
 * and gunmen taking aim. The bar images have to be set, by takeBar() or by the mission itself,
 * before showBar() or setFill() uses them. The health is only read here; lowering it is left to
 * the missions.
 */
#include "missions/gunfights/gunfight.h"

#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "missions/alarm/level_ai_script.h"
#include "missions/staging/cast.h"
#include "platform/ui/graphics.h"
#include "services/names/objects.h"

namespace vx {

void Gunfight::takeBar() {
    const GameStat& stat = controller();
    PowerOuter = stat.PowerOuter;
    PowerInner = stat.PowerInner;
}

void Gunfight::showBar(bool shown) { PowerOuter->setActive(shown); }

// The fill is a share of the mission's own full bar: health 100 with fullBar 250 fills 0.4.
void Gunfight::setFill(float fullBar) { PowerInner->get<ImageView>().setFillAmount(PlayerHealth / fullBar); }

void Gunfight::showCrack(bool shown) {
    if (LevelAIScript::instance && LevelAIScript::instance->CrackImage) {
        LevelAIScript::instance->CrackImage->setActive(shown);
    }
}

bool Gunfight::still() const { return time().stopped(); }

bool Gunfight::drainHeld() const {
    if (still() || cast::bulletInFlight(world())) return true;
    const GameStat& stat = controller();
    // The advertisement's panel is optional, so it is tested before use; PausePanel has to exist.
    return stat.PausePanel->activeInScene() || (stat.PausePanelforOpenAd && stat.PausePanelforOpenAd->activeInScene());
}

void Gunfight::openFire(const Ref<Object>& gunman, std::string_view pose, const Ref<Object>& marker,
                        const Ref<Object>& carried, const Ref<Object>& aimed) {
    if (!cast::alive(gunman)) return;
    if (marker) cast::face(*gunman, marker->position());
    cast::cue(gunman, pose);
    if (carried) carried->setActive(false);
    if (aimed) aimed->setActive(true);
}

bool Gunfight::zoomed() { return Gun::instance && Gun::instance->Zooming; }

GameStat& Gunfight::controller() const { return world().find(objects::gameManager)->get<GameStat>(); }
EnemyCounter& Gunfight::enemies() const { return cast::counter(world()); }

}  // namespace vx
