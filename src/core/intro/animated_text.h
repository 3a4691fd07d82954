#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace vx {

class Text;

/// Types a mission briefing into a text one character at a time, in game time. The copies below differ only in
/// where their texts come from, which saved value picks the briefing, and what a finished text does.
///
/// Every call that asks for more typing (at creation, at start, every 0.2 s while shown, and on `write`) makes the
/// typing faster by one more character each 0.03 s, as the game has always typed; one routine keeps that count.
class AnimatedTextBase : public Component {
public:
    Ref<Text> TextArea;
    std::vector<std::string> MissionStateMent;  ///< one briefing per mission
    int stringIndex = 0;                        ///< the briefing being typed
    int CharterIndex = 0;                       ///< characters shown, markup included

    void textcall();
    void write();
    void erase() { run(ClearingScreen()); }
    void timer() { time().scale = 1; }

protected:
    enum class Texts { Menu, Mission, Scene };
    struct Rules {
        Texts texts;
        const char* startKey;  ///< the saved value that picks the briefing at creation and at start
        int startOffset;
        int writeOffset;      ///< added to "level_num" on `write`
        bool pausesWhenDone;  ///< the mission's briefing holds the game until it is dismissed
        bool writesLabel;     ///< the grid's "MISSION" label
    };
    explicit AnimatedTextBase(Rules rules) : rules_(rules) {}
    void writeLabel(int number);

private:
    void created() override;
    void start() override;
    void onDisabled() override;
    void fill(Texts texts);
    void pickFrom(const char* key, int offset);
    void typeFaster();
    Routine WaitForNextLetter();
    Routine ClearingScreen();
    /// One step of one letter routine of old: a character more, or the end.
    void step();

    Rules rules_;
    int typists_ = 0;  ///< how many characters each step adds
    bool typing_ = false;
};

/// On the mission grid's description panel: the briefing of the mission to be launched.
class AnimatedText : public AnimatedTextBase {
public:
    AnimatedText() : AnimatedTextBase({Texts::Menu, "level_complete", 0, -1, false, true}) {}
    void misson_text_set();
};

class AnimatedText1 : public AnimatedTextBase {
public:
    AnimatedText1() : AnimatedTextBase({Texts::Scene, "level_complete", 0, -1, false, false}) {}
};

class AnimatedText2 : public AnimatedTextBase {
public:
    AnimatedText2() : AnimatedTextBase({Texts::Scene, "level_num", 0, 0, false, false}) {}
};

/// In the mission scene: the current mission's briefing, which freezes the game once it is all shown.
class AnimatedText3 : public AnimatedTextBase {
public:
    AnimatedText3() : AnimatedTextBase({Texts::Mission, "level_num", 0, 0, true, false}) {}
};

}  // namespace vx
