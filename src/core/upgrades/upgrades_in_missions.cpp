#include "core/upgrades/upgrades_in_missions.h"

#include "core/mission/stored_index.h"
#include "platform/kits/first_person/damage_manager.h"
#include "platform/ui/controls.h"
#include "services/names/keys.h"

namespace vx {
namespace {

struct Range {
    float maximum;
    bool redDot;
    const char* line;
};

/// The zoom range by rifle, scope and mission; none leaves the scene's own.
std::optional<Range> zoomRange(int rifle, int scope, int mission) {
    switch (rifle) {
        case 0:
            if (scope == 0) return Range{9, true, "1.."};
            if (scope == 1) return mission <= 9 ? Range{12, true, "2.."} : Range{14, false, "3.."};
            if (scope <= 3) return Range{16, true, nullptr};
            return std::nullopt;
        case 1: return Range{17, true, "Gun1...."};
        case 2: return Range{18, true, "DSR50"};
        case 3: return Range{18, true, "M12"};
        case 4: return Range{17, true, nullptr};
        default: return std::nullopt;
    }
}

/// Shows the model of `level` among a kind's models and hides those below it (and the next, for the stock one).
void showLevel(const std::vector<Ref<Object>>& models, int level) {
    const auto set = [&models](int i, bool on) {
        if (i < std::ssize(models)) models[static_cast<std::size_t>(i)]->setActive(on);
    };
    for (int i = 0; i < level; ++i) set(i, false);
    set(level, true);
    if (level == 0) set(1, false);
}

/// Whether the rifle in hand is good enough for one of the missions with a built-in limit.
bool qualifies(const Preferences& preferences, std::string_view attachment, int level) {
    const int rifle = preferences.getInt(keys::gun);
    return (preferences.getInt(attachment) >= level && rifle == 0) || rifle == 1 || rifle == 2;
}

}  // namespace

void UpgradationWorkOnLevels::start() {
    const Preferences& preferences = service<Preferences>();
    const auto range = zoomRange(preferences.getInt(keys::gun), preferences.getInt(keys::gunScope),
                                 preferences.getInt(keys::levelNum));
    if (range) {
        ZoomSlider->max = range->maximum;
        RedDot->setActive(range->redDot);
        if (range->line) log::info("{}", range->line);
    }
    after(1s, &UpgradationWorkOnLevels::BulletCountWork);
}

void UpgradationWorkOnLevels::frame() {
    if (Guns.empty() || !Guns.front()->activeInScene()) return;
    const Preferences& preferences = service<Preferences>();
    const int scope = preferences.getInt(keys::gunScope);
    const int muzzle = preferences.getInt(keys::gunMuzzle);
    const int magazine = preferences.getInt(keys::gunMagazine);
    if (scope >= 0 && scope <= 3) showLevel(Gun1Scopes, scope);
    if (muzzle >= 0 && muzzle <= 2) showLevel(Gun1Muzzles, muzzle);
    if (magazine >= 0 && magazine <= 2)
        showLevel(Gun1Magazines, std::min(magazine, 1));  // the third looks like the second
}

void OnStartLevel7::start() {
    if (qualifies(service<Preferences>(), keys::gunMuzzle, 1)) RangeCubeLevel7->setActive(false);
}

void OnStartLevel15::start() {
    if (qualifies(service<Preferences>(), keys::gunMuzzle, 2)) RangeCubeLevel15->setActive(false);
}

void OnStartLevel17::start() {
    if (!qualifies(service<Preferences>(), keys::gunAmmo, 2)) return;
    Level17Enemy1->get<DamageReceiver>().hp = 100;
    Level17Enemy2->get<DamageReceiver>().hp = 100;
}

void SetPositionOfPlayer::start() {
    const int mission = missionIndex(service<Preferences>());
    if (mission >= std::ssize(LevelPositions)) return;
    const Object& place = *LevelPositions[static_cast<std::size_t>(mission)];
    player->setPosition(place.position()).setEuler(place.euler());
}

void MyTween::Go() {
    // One step of a critically damped spring with a smoothing time of 0.3 s and no speed limit.
    const float smoothing = 0.3f;
    const float omega = 2 / smoothing;
    const float x = omega * time().delta();
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = from - to;
    const Vec3 temp = (velocity_ + omega * change) * time().delta();
    velocity_ = (velocity_ - omega * temp) * decay;
    object().setPosition(to + (change + temp) * decay);
}

}  // namespace vx
