/*
 * Builds state machines of clips and plays them. AnimatorController checks and stores parameters,
 * states and transitions by name; compile() resolves the moves to indices, binds the clips and
 * sets the order in which moves are tried. Each frame animate() recompiles if the controller was
 * replaced, advances the current state and any state being entered, then either carries on a blend
 * or takes the first allowed move, and samples the result into the mixer. current_ is -1 while
 * there is nothing to play, and next_ is -1 outside a blend.
 */
#include "platform/animation/animator.h"

#include <cmath>

#include "platform/animation/pose_mixer.h"

namespace vx {
namespace {

using Kind = AnimatorController::Kind;
using Test = Transition::Test;

// A cycle that plays faster than this to match the ground looks like a cartoon; the rest is left to slide.
constexpr float paceLimit = 4;

}  // namespace

// The controller

AnimatorController& AnimatorController::parameter(std::string_view name, Kind kind, float initial) {
    if (std::ranges::find(parameters_, name, &Parameter::name) != parameters_.end()) {
        throw std::invalid_argument(fmt::format("the parameter \"{}\" is declared twice", name));
    }
    parameters_.push_back({std::string(name), kind, initial});
    return *this;
}

// A plain state is a blend of one motion without a parameter, so both kinds share the same checks
// and playback.
AnimatorState& AnimatorController::state(std::string_view name, ClipPtr clip) {
    return blend(name, "", {{std::move(clip), 0}});
}

AnimatorState& AnimatorController::blend(std::string_view name, std::string_view by,
                                         std::vector<AnimatorState::Motion> motions) {
    if (std::ranges::find(states_, name, &AnimatorState::name) != states_.end()) {
        throw std::invalid_argument(fmt::format("the state \"{}\" is declared twice", name));
    }
    // Playback relies on these checks: blendWeights() writes the first weight without looking and
    // searches the thresholds upwards. Equal thresholds pass.
    if (motions.empty() || std::ranges::any_of(motions, [](const auto& motion) { return !motion.clip; })) {
        throw std::invalid_argument(fmt::format("the state \"{}\" lacks a clip", name));
    }
    if (!std::ranges::is_sorted(motions, {}, &AnimatorState::Motion::threshold)) {
        throw std::invalid_argument(fmt::format("the blend \"{}\" has its thresholds out of order", name));
    }
    // The returned reference points into a vector, so it holds only until the next state is added.
    AnimatorState& added = states_.emplace_back();
    added.name = name;
    added.blendBy = by;
    added.motions = std::move(motions);
    return added;
}

Transition& AnimatorController::transition(std::string_view from, std::string_view to) {
    Transition& added = transitions_.emplace_back();
    added.from = from;
    added.to = to;
    return added;
}

// Parameters

Animator::Animator() : mixer_(std::make_unique<PoseMixer>()) {}
Animator::~Animator() = default;

int Animator::parameterIndex(std::string_view name) const {
    if (!controller) return -1;
    const auto& parameters = controller->parameters();
    const auto found = std::ranges::find(parameters, name, &AnimatorController::Parameter::name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

void Animator::set(std::string_view name, Kind kind, float value) {
    const int index = parameterIndex(name);
    // An unknown name or a kind other than the declared one is ignored: setFloat() on an integer
    // parameter changes nothing.
    if (index < 0 || controller->parameters()[static_cast<std::size_t>(index)].kind != kind) return;
    prepareValues();
    values_[static_cast<std::size_t>(index)] = value;
}

void Animator::prepareValues() {
    // Scripts may set parameters before the animator is created.
    if (values_.size() == controller->parameters().size()) return;
    values_.clear();
    for (const auto& parameter : controller->parameters()) values_.push_back(parameter.initial);
}

void Animator::setBool(std::string_view name, bool value) { set(name, Kind::Bool, value ? 1.0f : 0.0f); }
void Animator::setTrigger(std::string_view name) { set(name, Kind::Trigger, 1); }
void Animator::resetTrigger(std::string_view name) { set(name, Kind::Trigger, 0); }
void Animator::setFloat(std::string_view name, float value) { set(name, Kind::Float, value); }
void Animator::setInteger(std::string_view name, int value) { set(name, Kind::Int, static_cast<float>(value)); }

bool Animator::getBool(std::string_view name) const { return getFloat(name) != 0; }
int Animator::getInteger(std::string_view name) const { return static_cast<int>(std::lround(getFloat(name))); }
float Animator::getFloat(std::string_view name) const {
    const int index = parameterIndex(name);
    if (index < 0) return 0;
    const auto at = static_cast<std::size_t>(index);
    return at < values_.size() ? values_[at] : controller->parameters()[at].initial;
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ >= 0 ? controller->states()[static_cast<std::size_t>(current_)].name : none;
}

float Animator::normalizedTime() const {
    return current_ >= 0 ? playing_[static_cast<std::size_t>(current_)].normalized : 0;
}

// Making the controller ready

void Animator::compile() {
    // What was set before the animator was created holds; a new controller starts from its own values.
    if (compiled_) values_.clear();
    // Set first, so that a controller with a fault is reported once and not every frame.
    compiled_ = controller;
    moves_.clear();
    playing_.clear();
    mixer_ = std::make_unique<PoseMixer>();
    // Both indices stay at -1 until current_ is set at the very end, so a controller that throws
    // below leaves the animator idle.
    current_ = next_ = -1;
    if (!controller) return;
    const auto& states = controller->states();
    const auto& parameters = controller->parameters();
    prepareValues();
    if (states.empty()) return;

    const auto stateIndex = [&](const std::string& name) {
        const auto found = std::ranges::find(states, name, &AnimatorState::name);
        if (found == states.end())
            throw std::invalid_argument(fmt::format("{}: there is no state \"{}\"", this->name(), name));
        return static_cast<int>(found - states.begin());
    };
    const auto needParameter = [&](const std::string& name, bool number) {
        const int index = parameterIndex(name);
        if (index < 0 || (number && parameters[static_cast<std::size_t>(index)].kind != Kind::Float)) {
            throw std::invalid_argument(fmt::format("{}: there is no number parameter \"{}\"", this->name(), name));
        }
        return index;
    };
    for (const AnimatorState& state : states) {
        if (!state.blendBy.empty()) needParameter(state.blendBy, true);
        if (!state.speedBy.empty()) needParameter(state.speedBy, true);
        Playing& playing = playing_.emplace_back();
        for (const auto& motion : state.motions) playing.bindings.push_back(mixer_->bind(object(), motion.clip));
    }
    // Two passes put the moves from any state ahead of the others. animate() takes the first
    // allowed move, so this order is their priority.
    for (const bool anyState : {true, false}) {
        for (const Transition& transition : controller->transitions()) {
            if (transition.from.empty() != anyState) continue;
            Move& move = moves_.emplace_back(
                Move{anyState ? -1 : stateIndex(transition.from), stateIndex(transition.to), {}, &transition});
            for (const auto& condition : transition.conditions) {
                const int index = parameterIndex(condition.parameter);
                if (index < 0) {
                    throw std::invalid_argument(
                        fmt::format("{}: there is no parameter \"{}\"", this->name(), condition.parameter));
                }
                move.conditions.push_back({index, condition.test, condition.value});
            }
            // Such a move would be allowed as soon as its state is current, so it is refused.
            if (move.conditions.empty() && transition.exitTime < 0) {
                throw std::invalid_argument(fmt::format(
                    "{}: the move to \"{}\" has neither a condition nor an exit time", this->name(), transition.to));
            }
        }
    }
    current_ = 0;
}

// One frame

std::vector<float> Animator::blendWeights(const AnimatorState& state) const {
    std::vector<float> weights(state.motions.size(), 0.0f);
    if (weights.size() == 1 || state.blendBy.empty()) {
        weights[0] = 1;
        return weights;
    }
    const float by = getFloat(state.blendBy);
    const auto& motions = state.motions;
    if (by <= motions.front().threshold) {
        weights.front() = 1;
    } else if (by >= motions.back().threshold) {
        weights.back() = 1;
    } else {
        // Here `by` lies strictly between the first and last thresholds, so the search stops in
        // range with low < by <= upper threshold, and the divisor can't be zero. With thresholds
        // 0, 1.4 and 4 and a value of 2, `upper` is 2 and share is 0.6 / 2.6, about 0.23: the
        // second motion gets 0.77 and the third 0.23.
        std::size_t upper = 1;
        while (motions[upper].threshold < by) ++upper;
        const float low = motions[upper - 1].threshold;
        const float share = (by - low) / (motions[upper].threshold - low);
        weights[upper - 1] = 1 - share;
        weights[upper] = share;
    }
    return weights;
}

void Animator::advance(int index, float delta) {
    const AnimatorState& state = controller->states()[static_cast<std::size_t>(index)];
    Playing& playing = playing_[static_cast<std::size_t>(index)];
    const std::vector<float> weights = blendWeights(state);
    // The motions of a blend keep step: each is at the same share of its own cycle.
    float length = 0;
    float covered = 0;  // ground a cycle covers, over the cycle's length
    for (std::size_t i = 0; i < weights.size(); ++i) {
        length += weights[i] * state.motions[i].clip->length();
        covered += weights[i] * state.motions[i].clip->length() * state.motions[i].threshold;
    }
    float pace = state.speed * (state.speedBy.empty() ? 1 : getFloat(state.speedBy));
    if (state.matchesGroundSpeed && covered > 1e-4f) {
        // The blend's own ground speed is covered / length, and the pace is the wanted speed over
        // that. Equal parts of a 1 s walk at 1.4 and a 0.6 s run at 4 give length 0.8 and covered
        // 1.9; a parameter of 2.7 then plays at 2.7 * 0.8 / 1.9, about 1.14. The sign of the
        // parameter is dropped, so it doesn't turn playback round.
        pace *= std::min(std::abs(getFloat(state.blendBy)) * length / covered, paceLimit);
    }
    playing.before = playing.normalized;
    // Dividing by the length turns seconds into shares of a cycle. The result is neither wrapped
    // nor clamped, so whole loops can be counted and events found across the seam.
    playing.normalized += delta * pace / length;
}

bool Animator::exitReached(int index, float exitTime) const {
    const Playing& playing = playing_[static_cast<std::size_t>(index)];
    const bool loops = controller->states()[static_cast<std::size_t>(index)].motions.front().clip->loops();
    // Without looping, or from 1 up, the total counts: 2.5 waits for the middle of the third loop.
    if (!loops || exitTime >= 1) return playing.normalized >= exitTime;
    const float share = playing.normalized - std::floor(playing.normalized);
    // The second test catches a frame that jumps over the point and wraps. With exitTime 0.9, a
    // step from 1.85 to 2.05 leaves a share of 0.05, but floor(1.15) = 1 exceeds floor(0.95) = 0.
    return share >= exitTime || std::floor(playing.normalized - exitTime) > std::floor(playing.before - exitTime);
}

bool Animator::allows(const Move& move) const {
    if (move.from >= 0 && move.from != current_) return false;
    // Without this, a move from any state would restart its own target for as long as its
    // conditions hold.
    if (move.from < 0 && move.to == current_) return false;
    if (move.source->exitTime >= 0 && !exitReached(current_, move.source->exitTime)) return false;
    return std::ranges::all_of(move.conditions, [this](const Condition& condition) {
        const float value = values_[static_cast<std::size_t>(condition.parameter)];
        switch (condition.test) {
            case Test::Set: return value != 0;
            case Test::Clear: return value == 0;
            case Test::Above: return value > condition.value;
            case Test::Equals: return value == condition.value;
        }
        return false;
    });
}

void Animator::begin(const Move& move) {
    // Triggers are used up here and not in allows(), so a trigger is spent only when a move that
    // tests it is taken.
    for (const Condition& condition : move.conditions) {
        auto& value = values_[static_cast<std::size_t>(condition.parameter)];
        if (controller->parameters()[static_cast<std::size_t>(condition.parameter)].kind == Kind::Trigger) value = 0;
    }
    Playing& entered = playing_[static_cast<std::size_t>(move.to)];
    // With both times at 0 the entered state raises no events this frame; its next step starts
    // from 0 and includes an event there.
    entered.normalized = entered.before = 0;
    blendElapsed_ = 0;
    blendLength_ = move.source->blendSeconds;
    next_ = move.to;
    // Without a blend the state changes at once, and next_ goes back to -1, so animate() doesn't
    // divide by a zero blendLength_.
    if (blendLength_ <= 0) current_ = std::exchange(next_, -1);
}

void Animator::sample(int index, float weight, std::vector<const std::string*>& raised) {
    const AnimatorState& state = controller->states()[static_cast<std::size_t>(index)];
    const Playing& playing = playing_[static_cast<std::size_t>(index)];
    const std::vector<float> weights = blendWeights(state);
    // Only the heaviest motion raises events; otherwise a walk blended with a run would raise the
    // footsteps of both. A tie goes to the first motion.
    const auto strongest = std::ranges::max_element(weights) - weights.begin();
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const Clip& clip = *state.motions[i].clip;
        mixer_->add(playing.bindings[i], clip.localTime(playing.normalized * clip.length()), weight * weights[i]);
        if (static_cast<std::ptrdiff_t>(i) != strongest || playing.normalized == playing.before) continue;
        clip.eventsBetween(playing.before * clip.length(), playing.normalized * clip.length(), false,
                           [&raised](const std::string& event) { raised.push_back(&event); });
    }
}

void Animator::animate() {
    if (controller != compiled_) compile();
    if (current_ < 0) return;
    const float delta = (unscaled ? Time::realDelta : time().delta()) * speed;

    advance(current_, delta);
    if (next_ >= 0) {
        advance(next_, delta);
        // The absolute value lets a blend finish even when `speed` is negative.
        blendElapsed_ += std::abs(delta);
        if (blendElapsed_ >= blendLength_) current_ = std::exchange(next_, -1);
    } else {
        // Moves are not tested during a blend, so a trigger set meanwhile waits until it is over.
        for (const Move& move : moves_) {
            if (!allows(move)) continue;
            begin(move);
            break;
        }
    }

    std::vector<const std::string*> raised;
    if (next_ >= 0) {
        // A blend still running here has elapsed below its length, so share stays under 1 and the
        // two weights add up to 1.
        const float share = blendElapsed_ / blendLength_;
        sample(current_, 1 - share, raised);
        sample(next_, share, raised);
    } else {
        sample(current_, 1, raised);
    }
    mixer_->apply();
    // Handlers run last, after the pose is applied, so a parameter they set is first seen by the
    // next frame's moves.
    for (const std::string* event : raised) events.raise(*event);
}

}  // namespace vx
