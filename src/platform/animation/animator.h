#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/animation/clip_events.h"
#include "platform/scene/component.h"

namespace vx {

class PoseMixer;

/// One state of a controller: a clip, or several clips blended by a number parameter.
struct AnimatorState {
    /// A clip of a blend, and the value of the blend's parameter at which it plays alone.
    struct Motion {
        ClipPtr clip;
        float threshold = 0;
    };

    std::string name;
    std::vector<Motion> motions;  ///< by threshold; one for a plain clip
    std::string blendBy;          ///< the number parameter that a blend follows
    /// The thresholds are ground speeds in units a second, and the blend plays faster or slower so that the feet
    /// cover the ground at the speed that the parameter holds.
    bool matchesGroundSpeed = false;
    float speed = 1;
    std::string speedBy;  ///< a number parameter that multiplies `speed`, if set

    AnimatorState& speedFrom(std::string_view parameter) {
        speedBy = parameter;
        return *this;
    }
    AnimatorState& matchGroundSpeed() {
        matchesGroundSpeed = true;
        return *this;
    }
};

/// A move from one state to another, taken as soon as all its conditions hold.
struct Transition {
    enum class Test : std::uint8_t { Set, Clear, Above, Equals };
    struct Condition {
        std::string parameter;
        Test test = Test::Set;
        float value = 0;
    };

    std::string from;  ///< empty for a move from any state
    std::string to;
    std::vector<Condition> conditions;
    float exitTime = -1;  ///< the normalized time of `from` before which it waits; below 0 it never waits
    float blendSeconds = 0.25f;

    /// A bool that is true, or a trigger that is set (and is used up by the move).
    Transition& when(std::string_view parameter) { return test(parameter, Test::Set, 0); }
    Transition& whenNot(std::string_view parameter) { return test(parameter, Test::Clear, 0); }
    Transition& whenAbove(std::string_view parameter, float value) { return test(parameter, Test::Above, value); }
    Transition& whenEquals(std::string_view parameter, int value) {
        return test(parameter, Test::Equals, static_cast<float>(value));
    }
    /// Waits until `from` has played to this normalized time; below 1 in a looping state, that point of any loop.
    Transition& exitAt(float normalizedTime) {
        exitTime = normalizedTime;
        return *this;
    }
    Transition& blend(Seconds duration) {
        blendSeconds = static_cast<float>(duration.count());
        return *this;
    }

private:
    Transition& test(std::string_view parameter, Test kind, float value) {
        conditions.push_back({std::string(parameter), kind, value});
        return *this;
    }
};

/// What an animator plays: parameters, states (the first is where it starts), and the moves between them.
///
///     auto person = std::make_shared<AnimatorController>();
///     person->number("Speed").flag("Hands Up");
///     person->blend("Move", "Speed", {{idle, 0}, {walk, 1.4f}, {run, 4}}).matchGroundSpeed();
///     person->state("Surrender", handsUp);
///     person->transition("Move", "Surrender").when("Hands Up").blend(0.2s);
class AnimatorController {
public:
    enum class Kind : std::uint8_t { Bool, Trigger, Float, Int };
    struct Parameter {
        std::string name;
        Kind kind;
        float initial;
    };

    AnimatorController& flag(std::string_view name, bool initial = false) {
        return parameter(name, Kind::Bool, initial ? 1.0f : 0.0f);
    }
    AnimatorController& trigger(std::string_view name) { return parameter(name, Kind::Trigger, 0); }
    AnimatorController& number(std::string_view name, float initial = 0) {
        return parameter(name, Kind::Float, initial);
    }
    AnimatorController& integer(std::string_view name, int initial = 0) {
        return parameter(name, Kind::Int, static_cast<float>(initial));
    }

    AnimatorState& state(std::string_view name, ClipPtr clip);
    /// A state that blends `motions` by the number parameter `by`.
    AnimatorState& blend(std::string_view name, std::string_view by, std::vector<AnimatorState::Motion> motions);
    Transition& transition(std::string_view from, std::string_view to);
    Transition& fromAny(std::string_view to) { return transition("", to); }

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }

private:
    AnimatorController& parameter(std::string_view name, Kind kind, float initial);

    std::vector<Parameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<Transition> transitions_;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

/// Plays a controller's states on an object and the objects below it, moving between them as its parameters change
/// and blending the poses while it moves. Setting a parameter that the controller lacks does nothing.
/// While disabled it holds its pose; its parameters can still be set.
class Animator : public Component {
public:
    ControllerPtr controller;  ///< another one set later starts over in its first state
    float speed = 1;           ///< multiplies the pace of every state
    bool unscaled = false;     ///< runs on real time, so that it goes on while the game stands still
    ClipEvents events;

    void setBool(std::string_view name, bool value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setFloat(std::string_view name, float value);
    void setInteger(std::string_view name, int value);
    /// False, or 0, for a parameter that it lacks.
    bool getBool(std::string_view name) const;
    float getFloat(std::string_view name) const;
    int getInteger(std::string_view name) const;
    bool hasParameter(std::string_view name) const { return parameterIndex(name) >= 0; }

    /// The state that plays; while it moves to another, still the one that it leaves. Empty with no controller.
    const std::string& currentState() const;
    bool inTransition() const { return next_ >= 0; }
    /// Of the current state: 1 after one play of its clip.
    float normalizedTime() const;

    Animator();
    ~Animator() override;

private:
    struct Condition {
        int parameter;
        Transition::Test test;
        float value;
    };
    struct Move {
        int from;  ///< -1 for any state
        int to;
        std::vector<Condition> conditions;
        const Transition* source;
    };
    struct Playing {
        std::vector<int> bindings;  ///< one a motion
        float normalized = 0;
        float before = 0;  ///< the normalized time at the start of this frame
    };

    void created() override { compile(); }
    void animate() override;
    /// Ready to play `controller`, from its first state.
    void compile();

    int parameterIndex(std::string_view name) const;
    void set(std::string_view name, AnimatorController::Kind kind, float value);
    void prepareValues();
    std::vector<float> blendWeights(const AnimatorState& state) const;
    void advance(int state, float delta);
    bool exitReached(int state, float exitTime) const;
    bool allows(const Move& move) const;
    void begin(const Move& move);
    void sample(int state, float weight, std::vector<const std::string*>& raised);

    ControllerPtr compiled_;        ///< the controller that `moves_` and `playing_` were made for
    std::vector<float> values_;     ///< of the parameters, in the controller's order
    std::vector<Move> moves_;       ///< from any state first, then the rest, each in the order written
    std::vector<Playing> playing_;  ///< one a state
    std::unique_ptr<PoseMixer> mixer_;
    int current_ = -1;
    int next_ = -1;
    float blendElapsed_ = 0;
    float blendLength_ = 0;
};

}  // namespace vx
