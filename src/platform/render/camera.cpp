/*
 * Turns the pose, lens and viewport of a camera into its matrices and into conversions between
 * screen pixels and the world. The projection and both directions of conversion start from
 * `pixelRect`, which scales the fractional viewport by the render target's size or else the
 * display's, so they agree with one another.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/display.h"
#include "platform/render/drawables.h"

namespace vx {

Camera* Camera::main(const World& world) {
    const auto* drawables = world.findService<Drawables>();
    if (!drawables) return nullptr;
    for (Camera* camera : drawables->cameras.members()) {
        if (camera->object().tag() == mainTag) return camera;
    }
    return nullptr;
}

void Camera::onEnabled() { service<Drawables>().cameras.enter(*this); }
void Camera::onDisabled() { service<Drawables>().cameras.leave(*this); }

Vec2 Camera::screenSize() const {
    if (target) return {target->width(), target->height()};
    const auto* display = world().findService<Display>();
    return display ? display->size() : Display::reference;
}

Rect Camera::pixelRect() const {
    const Vec2 size = screenSize();
    return {glm::round(viewport.origin * size), glm::round(viewport.size * size)};
}

Mat4 Camera::view() const {
    const Vec3 eye = object().position();
    const Quat facing = object().rotation();
    return glm::lookAtLH(eye, eye + facing * axis::forward, facing * axis::up);
}

Mat4 Camera::projection() const {
    const Rect rect = pixelRect();
    // Each side counts as at least one pixel, so an empty viewport cannot divide by zero.
    const float aspect = std::max(rect.size.x, 1.0f) / std::max(rect.size.y, 1.0f);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Vec3 Camera::directionThrough(Vec2 pixel) const {
    const Rect rect = pixelRect();
    // From the pixel to -1..1 across the viewport, y up, then onto the plane one metre in front of the camera.
    const Vec2 ndc = (pixel - rect.origin) / glm::max(rect.size, Vec2{1}) * 2.0f - 1.0f;
    // At 60 degrees this is tan 30, about 0.577 metres from the axis to the picture's top edge.
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float aspect = std::max(rect.size.x, 1.0f) / std::max(rect.size.y, 1.0f);
    const Vec3 local{ndc.x * halfHeight * aspect, -ndc.y * halfHeight, 1};
    return glm::normalize(object().rotation() * local);
}

Vec3 Camera::screenToWorld(Vec2 pixel, float distance) const {
    const Vec3 direction = directionThrough(pixel);
    // `distance` is measured along forward, so a slanted ray must be longer: at 60 degrees off the
    // axis `along` is 0.5, and 5 metres ahead takes 10 along the ray.
    const float along = glm::dot(direction, object().forward());
    return object().position() + direction * (distance / std::max(along, 1e-6f));
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Rect rect = pixelRect();
    const Vec4 clip = projection() * view() * Vec4(point, 1);
    // Negative w is kept, so a point behind the camera comes out mirrored; the returned z tells it
    // apart.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const Vec2 ndc{clip.x / w, clip.y / w};
    const Vec2 pixel = rect.origin + Vec2{(ndc.x + 1) * 0.5f, (1 - ndc.y) * 0.5f} * rect.size;
    return {pixel, glm::dot(point - object().position(), object().forward())};
}

}  // namespace vx
