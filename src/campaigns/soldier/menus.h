#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace vx {

class Button;

/// "SoundCheck" alone decides whether the soldier levels are heard, in the menu, in play and after a pause: 2 is
/// silence, anything else sound. The listener's pause is the game's pause and nothing else.
void applySoundChoice(World& world);

/// The player of a level: heard as "SoundCheck" says, and put at the level's start point.
class Player : public Component {
public:
    std::vector<Ref<Object>> PlayerStartingPoint;  ///< one a level

private:
    void start() override;
};

/// The play scene's pause panel and the exits of its panels. Every exit leaves the game running at full speed with
/// its listener going, so that the next scene never waits on a stopped clock.
class PauseGame : public Component {
public:
    /// The menu is to open on the band buttons.
    static bool IsNextLevelButtonClick;

    Ref<Object> Paused;

    void PGame();
    void RGame();
    void Reload();
    void Home();
    void Next();

private:
    void start() override;
    void leave(std::string_view scene);
};

/// The soldier levels' menu: a title, the five band buttons, each band's ten level buttons, the sound switch, and
/// a loading cover while the chosen level loads. Levels open one by one as they are won.
class levelSelection : public Component {
public:
    Ref<Object> main, mission, levelsel;  ///< the title, band and level panels
    Ref<Object> SoundOn, SoundOff;        ///< the two faces of the sound button
    Ref<Object> loding;                   ///< the loading cover
    std::vector<Ref<Button>> b;           ///< button j plays level j + 1
    std::vector<Ref<Button>> mis;         ///< the band buttons
    std::vector<Ref<Object>> level;       ///< each band's group of level buttons

    void Play();
    void BackMission();
    void BackMain();
    void MissionLevel(int a);
    void setlevel(int a);
    void SoundOnn();
    void SoundOf();
    void RateUs();
    void MoreDev();
    void Quit();

    /// A level is loading.
    bool loading() const { return loading_; }

private:
    void start() override;
    Routine Loading();

    bool loading_ = false;
};

}  // namespace vx
