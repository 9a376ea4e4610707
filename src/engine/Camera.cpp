/*
 * Converts points and rays between world, viewport and screen space, and finds the main camera. On
 * the way out a world point passes through the view and projection matrices to viewport fractions,
 * then through the pixel rectangle. The way back rebuilds the camera-space point from the field of
 * view or orthographic size, without inverting the projection, so a change to one direction needs
 * its match in the other. The pixel rectangle is worked out from the current screen on each call.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace engine {

namespace {

// Keeps the perspective divide finite for points in the camera's plane.
float SafeW(float w) {
    constexpr float kTiny = 1e-12f;
    if (std::abs(w) >= kTiny) return w;
    // Keeps the sign, so a point just behind the plane stays on the mirrored side.
    return w < 0.0f ? -kTiny : kTiny;
}

// Cameras alive in any runtime. A screen without any (the menus) asks for
// the main camera every frame; it is told there is none without a search
// through every component.
int liveCameras = 0;

} // namespace

Camera::Camera() {
    ++liveCameras;
}

Camera::~Camera() {
    --liveCameras;
}

Camera* Camera::Main() {
    if (liveCameras == 0) return nullptr;
    std::vector<Camera*> cameras = Runtime::Current().FindObjectsOfType<Camera>();
    for (Camera* camera : cameras)
        if (camera->GetGameObject().CompareTag(kMainCameraTag)) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::SetViewportRect(Rect viewport) {
    float x = std::clamp(viewport.x, 0.0f, 1.0f);
    float y = std::clamp(viewport.y, 0.0f, 1.0f);
    // The far edges are clamped no lower than the near ones, so the size can't turn negative: x
    // 0.8 with width 0.5 keeps 0.2, and x 1.5 leaves a width of 0.
    float xMax = std::clamp(viewport.Max().x, x, 1.0f);
    float yMax = std::clamp(viewport.Max().y, y, 1.0f);
    m_Viewport = {x, y, xMax - x, yMax - y};
}

Rect Camera::PixelRect() const {
    const Screen& screen = Screen::Current();
    auto width = static_cast<float>(screen.Width());
    auto height = static_cast<float>(screen.Height());
    return {m_Viewport.x * width, m_Viewport.y * height, m_Viewport.width * width, m_Viewport.height * height};
}

float Camera::Aspect() const {
    Rect pixels = PixelRect();
    // A rectangle without height has no ratio, and 1 avoids the division by zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

glm::mat4 Camera::CameraToWorldMatrix() const {
    const Transform& transform = GetTransform();
    return glm::translate(glm::mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform& transform = GetTransform();
    // The inverse of CameraToWorldMatrix: the position is taken off first, then the rotation
    // undone. The two must change together.
    return glm::mat4_cast(glm::inverse(transform.Rotation())) * glm::translate(glm::mat4(1.0f), -transform.Position());
}

glm::mat4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (m_Orthographic) {
        // A size of 5 at aspect 2 shows an area 20 wide and 10 high.
        float halfHeight = m_OrthographicSize;
        float halfWidth = halfHeight * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, m_Near, m_Far);
    }
    return glm::perspectiveLH_NO(glm::radians(m_FieldOfView), aspect, m_Near, m_Far);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    glm::vec4 view = WorldToCameraMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = ProjectionMatrix() * view;
    // For a perspective camera w is the depth, so it is negative behind the camera and x and y
    // come out mirrored there; callers tell such points by their negative z.
    float w = m_Orthographic ? 1.0f : SafeW(clip.w);
    // Maps [-1, 1] to [0, 1]. The z is read before the projection, which keeps it a distance in
    // world units that ViewportToWorldPoint can take back.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

glm::vec3 Camera::ViewportToCamera(glm::vec3 viewport) const {
    float ndcX = viewport.x * 2.0f - 1.0f;
    float ndcY = viewport.y * 2.0f - 1.0f;
    float depth = viewport.z;
    // Half the view's height at this depth: with a 60 degree field, tan(30) is about 0.577, so
    // depth 10 gives 5.77. An orthographic view is equally high at every depth.
    float halfHeight = m_Orthographic ? m_OrthographicSize : depth * std::tan(glm::radians(m_FieldOfView) * 0.5f);
    return {ndcX * halfHeight * Aspect(), ndcY * halfHeight, depth};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    return glm::vec3(CameraToWorldMatrix() * glm::vec4(ViewportToCamera(viewport), 1.0f));
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    Rect pixels = PixelRect();
    // An empty rectangle counts as one pixel wide, so the division stays finite.
    float width = pixels.width > 0.0f ? pixels.width : 1.0f;
    float height = pixels.height > 0.0f ? pixels.height : 1.0f;
    return {(screen.x - pixels.x) / width, (screen.y - pixels.y) / height, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    glm::vec3 onNear = ViewportToWorldPoint(glm::vec3(viewport, m_Near));
    const Transform& transform = GetTransform();
    // Orthographic rays are parallel; only their start depends on the point.
    if (m_Orthographic) return Ray(onNear, transform.Forward());
    // Taken at depth 1 so a near plane at 0 still gives a direction.
    return Ray(onNear, transform.Rotation() * ViewportToCamera(glm::vec3(viewport, 1.0f)));
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    // The depth passes through unused, as a ray needs only x and y.
    glm::vec3 viewport = ScreenToViewportPoint(glm::vec3(screen, 0.0f));
    return ViewportPointToRay(glm::vec2(viewport));
}

} // namespace engine
