#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace vx {

class Text;

/// Runs one soldier level: shows the band's arena and the level's soldiers, counts the time and the soldiers left,
/// and ends the level once, by the first of the last soldier's death, the time running out or the player's death.
class GamePlay : public Component {
public:
    static constexpr int levelCount = 50;
    static constexpr int bandSize = 10;

    Ref<Object> CanvasPlayPanel, PlayPanel;  ///< the in-play HUD, hidden at the end
    Ref<Object> LevelCompletePanel, GameOverPanel;
    Ref<Object> NextBtn;               ///< on the complete panel; hidden after the last level
    Ref<Text> EnemySoldiersLeftText;   ///< "left / at the start"
    Ref<Text> TimerText;               ///< whole seconds left
    std::vector<Ref<Object>> Mission;  ///< the arena of each band
    std::vector<Ref<Object>> Enemy;    ///< the soldiers, ten a band, in band order
    int TotalEnemies = 0;
    int CurrentEnemies = 0;
    int LevelTime = 20;  ///< seconds left
    float PlayerHealth = 0;
    int LevelCheck = 0;                                   ///< the level being played
    int EOn = 0, EOf1 = 0, EOf2 = 0, EOf3 = 0, EOf4 = 0;  ///< the active band's soldiers, and the other four bands'

    /// A soldier died.
    void enemyLeft();
    /// The player's health component reports its hit points.
    void Handledamege(float currenthealth);
    void OnLevelComplete();
    void OnGameOver();

    /// Neither ended nor paused: soldiers may fire.
    bool playing() const;
    bool ended() const { return ended_; }

private:
    void created() override;
    void start() override;
    Routine TimerCo();
    Routine Complete();
    void showCount();
    void hidePlayPanels();

    TaskId timer_ = TaskId::None;
    bool ended_ = false;
};

}  // namespace vx
