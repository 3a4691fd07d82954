#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace vx {

class Button;
class ImageView;
class Text;
struct SceneLoad;
class Preferences;

/// The grid of the 37 missions: unlocks them as they are won, recommends the next attachment while the player has
/// only the hunting rifle (guiding the first scope purchase once), remembers the pick, and loads the mission behind a
/// progress bar.
class MyLevelSelection : public Component {
public:
    static Ref<MyLevelSelection> Instance;

    std::vector<Ref<Button>> Levels;        ///< by mission index
    std::vector<Ref<Object>> LockedLevels;  ///< the lock over each
    Ref<Object> LoadingPanel, MissionDes, RecommendationPanel;
    Ref<Text> RecText;
    Ref<Object> HighlightedScope, HighlightedMuzzle, HighlightedMagazine, HighlightedAmmo;
    std::vector<Ref<Object>> LevelButtonsToBeAnimate;  ///< the highlight of each mission's button
    Ref<Object> ScrollBarOfLevel;
    Ref<Object> Guns;
    Ref<Text> LevelRewardstxt;
    std::vector<int> LevelRewards;
    Ref<Button> backon;
    Ref<Text> loading_text;
    Ref<ImageView> fillbar;
    bool devalue = false;  ///< the guided upgrade runs

    void CheckUnlock();
    void set_level_number(int n);
    void LevelAnimate(int a);
    void gameplay();
    void GoToUpgrade();
    void RecClose();
    void SetScrollBarFunc();

    /// Where the grid's content sits for each band of progress: missions 1 to 15, 16 to 30, 31 to 37.
    static float scrollBand(int levelComplete);
    /// What the loading bar showed in the last frame, 0 to 1.
    float loadingShown() const { return shown_; }

private:
    void start() override;
    void frame() override;

    void Recomendation_CallBack();
    void recommend(int kind, const char* text);
    Routine SceneLoading();

    std::shared_ptr<SceneLoad> load_;
    float shown_ = 0;
};

/// On the mission grid: a player who has a better rifle needs no recommendation, so it is taken away.
class LevelSelcManager : public Component {
public:
    Ref<Button> BackBack;

    void RecFalse();

private:
    void onEnabled() override;
};

/// Whether the player has a rifle better than the hunting rifle in hand or owned.
bool hasBetterRifle(const Preferences& preferences);

}  // namespace vx
