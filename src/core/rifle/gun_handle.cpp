/*
 * Keeps a list of rifles of which one at a time is switched on, and forwards the player's controls
 * to that one. At start it reads the saved index, collects the rifles among its children if none
 * were listed, hands each the shared camera with its resting field of view, and then selects.
 * While CurrentGun is empty, the forwarding calls do nothing.
 */
#include "core/rifle/gun_handle.h"

#include "core/mission/stored_index.h"
#include "core/rifle/gun.h"
#include "platform/kits/first_person/player_controller.h"
#include "platform/render/camera.h"
#include "services/names/keys.h"

namespace vx {

void GunHanddle::start() {
    GunIndex = storedIndex(service<Preferences>(), keys::gun, mainRifleCount);
    if (Guns.empty()) {
        for (const Ref<Gun>& gun : object().allInChildren<Gun>()) Guns.push_back(gun);
    }
    for (const Ref<Gun>& gun : Guns) {
        if (!FPScamera) continue;
        gun->NormalCamera = FPScamera;
        gun->fovTemp = FPScamera->fieldOfView;
    }
    SwitchGun(GunIndex);
}

void GunHanddle::SwitchGun(int index) {
    // A missing or disabled camera refuses the switch before any rifle is put away, so the one in
    // hand stays.
    if (!FPScamera || !FPScamera->enabled()) return;
    for (const Ref<Gun>& gun : Guns) gun->SetActive(false);
    if (index < 0 || index >= std::ssize(Guns)) return;
    GunIndex = index;
    CurrentGun = Guns[static_cast<std::size_t>(index)];
    CurrentGun->SetActive(true);
}

// Wraps round: with three rifles, index 2 leads to (2 + 1) % 3 = 0. An empty list passes 0, which
// avoids a division by zero and then fails the range check.
void GunHanddle::SwitchGun() { SwitchGun(Guns.empty() ? 0 : (GunIndex + 1) % static_cast<int>(Guns.size())); }

void GunHanddle::Shoot() {
    if (CurrentGun) CurrentGun->Shoot();
}
void GunHanddle::Zoom() {
    if (CurrentGun) CurrentGun->Zoom();
}
void GunHanddle::ZoomToggle() {
    if (CurrentGun) CurrentGun->ZoomToggle();
}
void GunHanddle::ZoomAdjust(int plus) {
    if (CurrentGun) CurrentGun->ZoomDelta(plus);
}
void GunHanddle::Reload() {
    if (CurrentGun) CurrentGun->Reload();
}
void GunHanddle::OffsetAdjust(Vec2 adj) {
    if (CurrentGun) CurrentGun->OffsetAdjust(adj);
}
void GunHanddle::HoldBreath(int v) {
    if (CurrentGun && CurrentGun->FPSmotor) CurrentGun->FPSmotor->breathHolderValtarget = static_cast<float>(v);
}

}  // namespace vx
