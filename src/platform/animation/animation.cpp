/*
 * Plays named clips on one object by keeping a time and a weight for each and mixing the weighted
 * poses once a frame. Playing, fading, stopping and queueing only change the ClipStates and the
 * queue; animate() reads them, moves the clips on and applies the pose. A clip is bound to the
 * object before it is mixed, and a binding_ below 0 marks one still to be bound. Events and ended
 * clips are collected during the pass and handled after the pose is applied.
 */
#include "platform/animation/animation.h"

#include <cmath>

#include "platform/animation/pose_mixer.h"

namespace vx {

Animation::Animation() : mixer_(std::make_unique<PoseMixer>()) {}
// Defined here because the header only declares PoseMixer, and unique_ptr needs the complete type
// to delete it.
Animation::~Animation() = default;

Animation& Animation::add(ClipPtr clip) {
    if (!clip) throw std::invalid_argument(fmt::format("{} is given a clip that was never made", name()));
    // A known name gets the new clip inside its old ClipState, so time, weight and queued pointers
    // carry on. Resetting binding_ makes animate() bind the new clip.
    if (ClipState* same = find(clip->name())) {
        same->clip_ = std::move(clip);
        same->binding_ = -1;
        return *this;
    }
    if (defaultClip_.empty()) defaultClip_ = clip->name();
    states_.emplace_back(std::make_unique<ClipState>())->clip_ = std::move(clip);
    return *this;
}

ClipState* Animation::find(std::string_view name) {
    for (const auto& state : states_) {
        if (state->name() == name) return state.get();
    }
    return nullptr;
}

bool Animation::has(std::string_view name) const { return const_cast<Animation*>(this)->find(name) != nullptr; }

ClipState& Animation::need(std::string_view name) {
    ClipState* state = find(name);
    if (!state) throw std::out_of_range(fmt::format("{} has no clip \"{}\"", this->name(), name));
    return *state;
}

ClipState& Animation::operator[](std::string_view name) { return need(name); }
const ClipState& Animation::operator[](std::string_view name) const { return const_cast<Animation*>(this)->need(name); }

void Animation::setClip(std::string_view name) { defaultClip_ = need(name).name(); }

void Animation::begin(ClipState& state, float weight) {
    // A clip that already plays keeps its time and weight, so `weight` counts only for a fresh
    // start. Backwards play starts at the length, since time 0 is its end.
    if (!state.playing_) {
        state.time_ = state.speed < 0 ? state.length() : 0;
        state.weight_ = weight;
        state.playing_ = true;
    }
}

void Animation::fade(ClipState& state, float to, Seconds over) {
    state.fadeTo_ = to;
    // The rate follows from the weight still to cover: 0.25 to 1 over 0.3 s gives 2.5 a second.
    // `over` must be above zero, which crossFade() ensures by handing other durations to play().
    state.fadeRate_ = std::abs(to - state.weight_) / static_cast<float>(over.count());
}

void Animation::play(std::string_view name) {
    ClipState& chosen = need(name);
    queue_.clear();
    for (const auto& state : states_) {
        if (state.get() == &chosen) continue;
        state->playing_ = false;
        state->weight_ = 0;
    }
    begin(chosen, 1);
    chosen.weight_ = chosen.fadeTo_ = 1;
    chosen.fadeRate_ = 0;
}

void Animation::crossFade(std::string_view name, Seconds fade) {
    if (fade <= 0s) return play(name);
    ClipState& chosen = need(name);
    queue_.clear();
    begin(chosen, 0);
    this->fade(chosen, 1, fade);
    for (const auto& state : states_) {
        if (state.get() != &chosen && state->playing_) this->fade(*state, 0, fade);
    }
}

// The pointer stays valid while states_ grows, because each ClipState has its own allocation and
// none is erased.
void Animation::playQueued(std::string_view name, Seconds fade) { queue_.push_back({&need(name), fade}); }

void Animation::stop() {
    queue_.clear();
    for (const auto& state : states_) stop(state->name());
}

void Animation::stop(std::string_view name) {
    ClipState& state = need(name);
    state.playing_ = false;
    state.weight_ = state.fadeRate_ = 0;
}

bool Animation::isPlaying() const {
    return std::ranges::any_of(states_, [](const auto& state) { return state->playing_; });
}

bool Animation::isPlaying(std::string_view name) const { return (*this)[name].playing(); }

void Animation::startQueued() {
    if (queue_.empty()) return;
    // A clip that is fading out doesn't hold the queue back. Looping time isn't wrapped, so a
    // looping clip counts as at its end after one cycle, as at time 1.2 of length 1.
    const bool busy = std::ranges::any_of(states_, [](const auto& state) {
        const bool fadingOut = state->fadeRate_ > 0 && state->fadeTo_ == 0;
        const bool atEnd = state->speed < 0 ? state->time_ <= 0 : state->time_ >= state->length();
        return state->playing_ && !fadingOut && !atEnd;
    });
    if (busy) return;
    const Queued next = queue_.front();
    queue_.pop_front();
    next.state->playing_ = false;  // a queued clip starts afresh even if it is the one that just ended
    // play() and crossFade() clear queue_, so the remaining entries are set aside and put back
    // afterwards.
    const auto rest = std::move(queue_);
    if (next.fade > 0s) {
        crossFade(next.state->name(), next.fade);
    } else {
        play(next.state->name());
    }
    queue_ = rest;
}

void Animation::created() {
    for (const auto& state : states_) state->binding_ = mixer_->bind(object(), state->clip_);
}

void Animation::start() {
    if (playAutomatically && !defaultClip_.empty() && !isPlaying()) play();
}

void Animation::animate() {
    const float delta = unscaled ? Time::realDelta : time().delta();
    startQueued();

    std::vector<const std::string*> raised;
    std::vector<ClipState*> ended;
    // By index, since an event's handler may add clips.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        ClipState& state = *states_[i];
        if (state.binding_ < 0) state.binding_ = mixer_->bind(object(), state.clip_);
        if (!state.playing_) continue;

        const float before = state.time_;
        state.time_ += delta * state.speed;
        const bool ends =
            state.clip().wrap() == Wrap::Once && (state.speed < 0 ? state.time_ <= 0 : state.time_ >= state.length());
        // Clamping puts the last pose exactly on the end, and `ends` makes the event range include
        // an event placed there.
        if (ends) state.time_ = state.speed < 0 ? 0 : state.length();
        if (state.time_ != before || ends) {
            state.clip().eventsBetween(before, state.time_, ends,
                                       [&raised](const std::string& event) { raised.push_back(&event); });
        }

        if (state.fadeRate_ > 0) {
            state.weight_ = moveTowards(state.weight_, state.fadeTo_, state.fadeRate_ * delta);
            if (state.weight_ == state.fadeTo_) state.fadeRate_ = 0;
            if (state.weight_ <= 0 && state.fadeTo_ <= 0) state.playing_ = false;
        }
        if (ends) ended.push_back(&state);
        if (state.weight_ > 0) mixer_->add(state.binding_, state.clip().localTime(state.time()), state.weight_);
    }
    mixer_->apply();

    // Ended clips stop only after their last pose is applied, and before events are raised, so a
    // handler that plays one again isn't undone here.
    for (ClipState* state : ended) {
        state->playing_ = false;
        state->weight_ = state->fadeRate_ = 0;
    }
    for (const std::string* event : raised) events.raise(*event);
}

}  // namespace vx
