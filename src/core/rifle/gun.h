#pragma once

#include <string>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace vx {

class Animation;
class AudioSource;
class Camera;
class FirstPersonController;
class Slider;
class Texture;

/// The states of the rifle, with the values that scripts and tests see in `gunState`.
enum class GunState { Ready = 0, Cooldown = 1, Bolt = 2, ReloadStart = 3, Reloading = 4 };

/// The shot-outcome code `Gun::Var1`.
namespace outcome {
inline constexpr int none = 0;
inline constexpr int target = 1;  ///< the single target was hit by the deciding shot
inline constexpr int innocent = 2;
inline constexpr int lastCriminal = 4;  ///< the last criminal was hit by the deciding shot
inline constexpr int criminal = 5;      ///< another criminal hit, without the bullet camera
}  // namespace outcome

/// The player's rifle: its magazine, its bolt-action cycle driven by the model's clips, the scope's zoom, the sway,
/// the crosshair; and what one shot does (`Shoot`). One of the rifles under the player is in hand at a time.
class Gun : public Component {
public:
    // Shared by all rifles and kept across scene loads; a rifle resets them when it starts, but for the last two.
    static int Var1;                  ///< the shot-outcome code, see `outcome`
    static int dummyVar;              ///< 1 once a deciding shot launched the bullet camera
    static int abc;                   ///< 1 after a body hit on the target, and whenever the bullet camera is launched
    static int HeadshotCounter;       ///< head hits of this mission; the result panels pay 200 coins each
    static std::string InnocentName;  ///< the object name of the innocent last hit
    static bool Active;               ///< the rifle may fire; false from the deciding shot on
    /// The rifle in hand.
    static Ref<Gun> instance;
    /// What a shot in the fleeing car's tyre sets off; the missions wire it.
    inline static std::function<void(World&)> onTyreShot;

    // Tuning
    float FireRate = 0.2f;
    float KickPower = 10;
    int BulletNum = 1;  ///< rays per shot
    bool InfinityAmmo = true;
    bool SemiAuto = false;
    float CooldownTime = 0.8f;
    float BoltTime = 0.35f;  ///< the bolt clip's normalized time at which the shell flies
    std::string IdlePose = "Idle", ReloadPose = "Reload", BoltPose = "Bolt";
    std::vector<float> ZoomFOVLists;  ///< field of view by zoom step
    float MouseSensitive = 1;
    float MouseSensitiveZoom = 0.5f;
    bool HideGunWhileZooming = true;

    // Magazine
    int Clip = 30;  ///< rounds left in the magazine, beside the chambered one
    int ClipSize = 30;
    int AmmoIn = 1;     ///< the chambered round, 0 or 1
    int AmmoPack = 90;  ///< spare rounds

    // State
    GunState gunState = GunState::Ready;
    bool boltout = false;  ///< the shell of this bolt cycle has flown
    bool Zooming = false;
    int IndexZoom = 0;
    float fovTemp = 60;  ///< the field of view unzoomed
    Vec2 Offset{};
    bool ScopeFlag = true;  ///< the scope overlay is still to be scaled in for this zoom

    // Links
    Ref<Camera> NormalCamera;
    Ref<FirstPersonController> FPSmotor;
    Ref<vx::Slider> slide;  ///< the zoom steps
    Ref<Object> MyScope;    ///< the scope overlay; its second child's first child is the range label
    Ref<Object> StealthButton, FireButton, Slider, CFCanvas, PausePannel;
    std::vector<Ref<Object>> BulletsImage;  ///< the magazine icons of the HUD
    Template Shell;
    Ref<Object> ShellSpawn;
    std::shared_ptr<Texture> CrosshairImg;
    Sound SoundGunFire, SoundBoltStart, SoundBoltEnd, SoundReloadStart, SoundReloadEnd;

    // What the shot needs
    Template Bullets;                 ///< the flying bullet of shots that decide nothing
    std::vector<Template> my_Bullet;  ///< the bullet-camera objects; the fifth is launched
    Ref<Object> BulletInstantiatePoint;
    Template myprebullet;                         ///< the bullet that flies to a wall
    std::vector<Ref<Object>> BulletInstiantiate;  ///< its start points, by rifle
    Ref<Object> go;                               ///< the aim marker, tagged "love"
    Ref<Object> MyEnemy;
    Ref<Object> decidingPart;  ///< the collider that the deciding shot hit; the bullet camera's kill lands there
    int a = 0;                 ///< 1 once the target or an innocent was hit
    int HeadCheck = 0;
    bool Is_shoot = false;  ///< the bullet camera was launched
    Template Blood_particles;
    Ref<Object> HeadshotImage;

    void Shoot();
    void SetActive(bool active);
    void ZoomDelta(int plus);
    void ZoomToggle();
    void Zoom() { Zooming = !Zooming; }
    void Reload();
    void OffsetAdjust(Vec2 adj) { Offset += adj; }
    void Zoomin();

    // Steps of a shot, by delayed call
    void MyFun();
    void MyFun13();
    void Trig();
    void Headshot();
    void Headshotoff();
    void DeadFailure();
    void DoThis13();
    void DoThis13_2();
    void MyFun1();

    /// The text of the range label: "10 ft" unzoomed, else 100 less the field of view.
    std::string rangeLabel() const;

private:
    void created() override;
    void start() override;
    void frame() override;
    void physicsStep() override;
    void drawOverlay(Overlay& overlay) override;

    void advanceState();
    void easeZoom();
    void ejectShell();
    void playOnce(const Sound& sound);
    void castRay();
    void launchFlyingBullet();
    void decide(Object& character, Vec3 point, int code);
    void armedPair(Object& character);
    Camera& mainCamera() const;

    Ref<Animation> animation_;
    Ref<AudioSource> audiosource;
    Quat rotationTemp;
    Vec3 positionTemp;
};

}  // namespace vx
