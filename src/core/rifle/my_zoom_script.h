#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace vx {

class AudioSource;
class CameraZoominEffect;
class FPSInputController;
class LookArea;
class Scrollbar;
class Slider;

/// The scope button and the zoom bar of the HUD.
class MyZoomScript : public Component {
public:
    static Ref<MyZoomScript> instance;
    static bool flag;

    std::vector<Ref<Object>> MyGuns;  ///< the rifle models, by rifle
    Ref<Object> Gun;                  ///< the rifle in hand
    Ref<vx::Slider> ZoomSlider;
    Ref<Scrollbar> ZoomScrollRect;  ///< the zoom bar, 0 to 1
    Ref<Object> GunView;            ///< its camera draws the rifle
    Ref<Object> ZoomImage, FireButton, PauseBtn;
    Ref<AudioSource> ScopeTick;
    Ref<CameraZoominEffect> Scr1;
    Ref<FPSInputController> fpscontroller;
    Ref<Object> zoombtn;            ///< the scope button
    Ref<LookArea> ScrollReactMain;  ///< the look-around area
    int Count = 0;                  ///< 1 while the scope is in
    bool isfirsttime = false;
    int Dummy = 0;

    void ZoomscopeActive();
    void onvaluechange();
    void Playit();
    void MyFun() { isfirsttime = false; }
    void MyFun1();

private:
    void created() override;
    void start() override;
    void frame() override;
    bool tutorialDone() const;
    bool zoomed() const;
};

/// Scales the scope overlay in and out with the zoom.
class CameraZoominEffect : public Component {
public:
    std::vector<Ref<Object>> MyGuns;
    Ref<Object> Gun;
    Ref<Object> Scope;  ///< found by its tag shortly after enabling
    Vec3 Prev;
    Ref<Object> MyScope;

private:
    void onEnabled() override;
    void frame() override;
    void findScope();
};

}  // namespace vx
