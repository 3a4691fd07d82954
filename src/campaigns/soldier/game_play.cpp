/*
 * Sets up a level from the stored level number, then waits for one of three endings. `start` picks
 * the arena and soldiers, counts them and starts the timer; after that `enemyLeft`, the timer and
 * `Handledamege` race to `OnLevelComplete` or `OnGameOver`. Whichever comes first sets `ended_`,
 * which turns the others away.
 */
#include "campaigns/soldier/game_play.h"

#include "campaigns/soldier/soldier.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "services/names/keys.h"
#include "services/names/tags.h"

namespace vx {
namespace {

void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void GamePlay::created() {
    Preferences& prefs = service<Preferences>();
    // Progress of 0 becomes 1 when level 1 is entered; otherwise the comparison in `Complete`
    // would not match and finishing the level would unlock nothing.
    if (prefs.getInt(keys::soldierLevel) == 1 && prefs.getInt(keys::missionCheck) == 0) {
        prefs.set(keys::missionCheck, 1);
    }
}

void GamePlay::start() {
    // An ended level leaves the scale at 0, which would hold up the timer's game-time waits.
    time().scale = 1;
    LevelCheck = service<Preferences>().getInt(keys::soldierLevel);

    if (LevelCheck >= 1 && LevelCheck <= levelCount) {
        // Level 23 gives band 2 and `EOn` 20, with the other offsets 10, 0, 30 and 40.
        const int band = (LevelCheck - 1) / bandSize;
        for (int i = 0; i < static_cast<int>(Mission.size()); ++i)
            show(Mission[static_cast<std::size_t>(i)], i == band);
        // The other four bands in their own order, band 0 standing in the active band's place.
        EOn = band * bandSize;
        EOf1 = band == 1 ? 0 : 10;
        EOf2 = band == 2 ? 0 : 20;
        EOf3 = band == 3 ? 0 : 30;
        EOf4 = band == 4 ? 0 : 40;
    }
    const auto soldier = [this](int index) -> Object* {
        if (index < 0 || index >= static_cast<int>(Enemy.size())) return nullptr;
        return Enemy[static_cast<std::size_t>(index)].get();
    };
    if (LevelCheck < 1 || LevelCheck > levelCount) {
        // No level: none of the fifty stands, whatever the scene has.
        for (const Ref<Object>& each : Enemy) show(each, false);
    }
    for (int i = 0; i < bandSize; ++i) {
        // At level 23, soldiers 20 to 22 stand and 23 to 29 do not; level 30 has all ten of the
        // band.
        if (Object* own = soldier(EOn + i)) own->setActive(EOn + i < LevelCheck);
        // Outside the fifty levels every offset is 0, so this switches band 0's soldiers off again.
        for (const int off : {EOf1, EOf2, EOf3, EOf4}) {
            if (Object* other = soldier(off + i)) other->setActive(false);
        }
    }

    TotalEnemies = CurrentEnemies = static_cast<int>(world().allWithTag(tags::enemy).size());
    showCount();
    timer_ = run(TimerCo());
}

bool GamePlay::playing() const { return !ended_ && live() && time().scale >= 0.5f; }

void GamePlay::showCount() {
    if (EnemySoldiersLeftText) EnemySoldiersLeftText->text = fmt::format("{} / {}", CurrentEnemies, TotalEnemies);
}

Routine GamePlay::TimerCo() {
    for (;;) {
        if (LevelTime <= 0) {
            OnGameOver();
            co_return;
        }
        // Starting from 20, the text reads 20 after the first second and 1 after the twentieth,
        // when the level ends.
        co_await gameTime(1s);
        if (TimerText) TimerText->text = fmt::format("{}", LevelTime);
        --LevelTime;
    }
}

void GamePlay::enemyLeft() {
    log::info("enemyleft");
    CurrentEnemies = std::max(CurrentEnemies - 1, 0);
    showCount();
    if (CurrentEnemies == 0) {
        log::info("Mission Complete");
        OnLevelComplete();
    }
}

void GamePlay::hidePlayPanels() {
    show(CanvasPlayPanel, false);
    show(PlayPanel, false);
}

void GamePlay::OnLevelComplete() {
    if (ended_) return;
    // Set before the one-second wait in `Complete`, so that the player's death in that second
    // cannot turn the win into a loss.
    ended_ = true;
    stop(timer_);
    run(Complete());
}

Routine GamePlay::Complete() {
    co_await gameTime(1s);
    hidePlayPanels();
    Preferences& prefs = service<Preferences>();
    const int level = prefs.getInt(keys::soldierLevel);
    if (level == levelCount) {
        show(NextBtn, false);
    } else if (prefs.getInt(keys::missionCheck) == level) {
        // Only finishing the furthest level reached moves progress on: with 7 reached, replaying 3
        // changes nothing.
        prefs.set(keys::missionCheck, level + 1);
    }
    log::info("{} is the next mission ", prefs.getInt(keys::missionCheck));
    show(LevelCompletePanel, true);
    // Time stops last, since the wait at the top runs on game time.
    time().scale = 0;
}

void GamePlay::OnGameOver() {
    if (ended_) return;
    ended_ = true;
    stop(timer_);
    hidePlayPanels();
    show(GameOverPanel, true);
    time().scale = 0;
}

void GamePlay::Handledamege(float currenthealth) {
    PlayerHealth = currenthealth;
    if (currenthealth > 0 || ended_) return;
    log::info("Death");
    OnGameOver();
    // Reached only when the player's death is what ended the level; after a win or a timeout the
    // guard above has already returned.
    for (const Ref<Object>& each : world().allWithTag(tags::enemy)) {
        if (const Ref<Soldier> soldier = each->find<Soldier>()) soldier->PlayerDied();
    }
}

}  // namespace vx
