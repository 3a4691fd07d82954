/*
 * Types a briefing into a text by a single repeating routine whose speed grows with each request.
 * The rules given to the constructor choose the texts, the saved key and the ending; pickFrom
 * turns the key into an index and step adds the characters. Hiding the object resets the speed but
 * keeps the position, so typing goes on from there when textcall next runs.
 */
#include "core/intro/animated_text.h"

#include "core/intro/briefings.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "services/names/tags.h"

namespace vx {
namespace {

/// More than this many characters a step would type faster than anyone can read; the text is done by then.
constexpr int fastestTyping = 64;

}  // namespace

void AnimatedTextBase::fill(Texts texts) {
    if (texts == Texts::Scene) return;
    const auto& table = texts == Texts::Menu ? menuBriefings : missionBriefings;
    // The list is only ever lengthened; entries past the table's end keep their scene text.
    if (MissionStateMent.size() < table.size()) MissionStateMent.resize(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) MissionStateMent[i] = std::string(table[i]);
}

void AnimatedTextBase::pickFrom(const char* key, int offset) {
    const int count = static_cast<int>(MissionStateMent.size());
    // With 37 texts, a saved 40 and offset -1 give 39, clamped to 36. The inner max keeps the
    // upper bound from falling below 0 for an empty list, which step then skips.
    stringIndex = std::clamp(service<Preferences>().getInt(key) + offset, 0, std::max(count - 1, 0));
}

void AnimatedTextBase::writeLabel(int number) {
    if (const Ref<Object> label = world().findWithTag(tags::missionText)) {
        label->get<Text>().text = fmt::format("MISSION  {}", number);
    }
}

void AnimatedTextBase::created() {
    if (rules_.texts == Texts::Menu) {
        fill(Texts::Menu);
        writeLabel(service<Preferences>().getInt("level_complete") + 1);
    }
    pickFrom(rules_.startKey, rules_.startOffset);
    textcall();
}

void AnimatedTextBase::start() {
    // Mission texts are filled only here, so typing begun in created works on the list as the
    // scene left it.
    if (rules_.texts == Texts::Mission) fill(Texts::Mission);
    if (rules_.writesLabel) writeLabel(service<Preferences>().getInt("level_complete") + 1);
    pickFrom(rules_.startKey, rules_.startOffset);
    textcall();
    every(0.2s, 0.2s, &AnimatedTextBase::textcall);
}

void AnimatedTextBase::onDisabled() {
    if (object().activeInScene()) return;  // only a hidden object stops its routines
    typists_ = 0;
    typing_ = false;
}

void AnimatedTextBase::textcall() {
    if (object().activeInScene()) typeFaster();
}

void AnimatedTextBase::write() {
    // Typing restarts from the first character, but at the speed already reached.
    CharterIndex = 0;
    pickFrom("level_num", rules_.writeOffset);
    typeFaster();
}

void AnimatedTextBase::typeFaster() {
    // The calls from created and start give 2 characters a step; five timer calls later it is 7
    // every 0.03 s.
    typists_ = std::min(typists_ + 1, fastestTyping);
    if (!std::exchange(typing_, true)) run(WaitForNextLetter());
}

Routine AnimatedTextBase::WaitForNextLetter() {
    for (;;) {
        co_await gameTime(0.03s);
        for (int i = 0; i < typists_; ++i) step();
    }
}

void AnimatedTextBase::step() {
    if (MissionStateMent.empty()) return;
    const std::string& text = MissionStateMent[static_cast<std::size_t>(stringIndex)];
    // An index equal to the length is still typed, since that step writes the whole text; 10
    // characters take 11 steps, the first of them empty.
    if (CharterIndex <= std::ssize(text)) {
        TextArea->text = text.substr(0, static_cast<std::size_t>(CharterIndex));
        ++CharterIndex;
    } else if (rules_.pausesWhenDone) {
        time().scale = 0;
    }
}

Routine AnimatedTextBase::ClearingScreen() {
    co_await gameTime(5s);
    object().setActive(false);
}

void AnimatedText::misson_text_set() { writeLabel(service<Preferences>().getInt("level_num")); }

}  // namespace vx
