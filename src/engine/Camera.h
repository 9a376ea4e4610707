#pragma once

#include <glm/glm.hpp>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/LayerMask.h"
#include "engine/Ray.h"
#include "engine/Rect.h"

namespace engine {

// A view of the world from its object's position and rotation (scale is
// ignored). It looks along its forward, +z; +x is right and +y up on the
// picture.
//
// Spaces:
// - camera space: the object's axes at its position, so the view matrix maps
//   a point in front of the camera to positive z (a left-handed view space);
// - clip space (ProjectionMatrix): x and y in [-1, 1] with y up, depth from
//   -1 at the near plane to +1 at the far plane, w = camera-space z for a
//   perspective camera (the OpenGL depth range, left-handed);
// - viewport: (0, 0) at the bottom left of the camera's rectangle, (1, 1) at
//   its top right;
// - screen: pixels of the whole screen (the Screen service), origin at the
//   bottom left.
// In every point conversion z is the camera-space depth in world units: the
// distance in front of the camera along its forward.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // The first enabled camera (in creation order) on an active object tagged
    // "MainCamera", else the first enabled camera, else null.
    static Camera* Main();

    bool Orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    // Vertical, in degrees; perspective only.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    // Half the view's height in world units; orthographic only.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    float NearClipPlane() const { return m_Near; }
    void SetNearClipPlane(float distance) { m_Near = distance; }
    float FarClipPlane() const { return m_Far; }
    void SetFarClipPlane(float distance) { m_Far = distance; }

    // The part of the screen drawn into, in screen fractions; clamped to the
    // screen. Defaults to the whole screen.
    Rect ViewportRect() const { return m_Viewport; }
    void SetViewportRect(Rect viewport);
    Rect PixelRect() const;
    float PixelWidth() const { return PixelRect().width; }
    float PixelHeight() const { return PixelRect().height; }
    // Width over height of the pixel rectangle.
    float Aspect() const;

    // For the renderer: what the picture is cleared to and which layers it shows.
    Color BackgroundColor() const { return m_Background; }
    void SetBackgroundColor(Color color) { m_Background = color; }
    LayerMask CullingMask() const { return m_CullingMask; }
    void SetCullingMask(LayerMask mask) { m_CullingMask = mask; }

    glm::mat4 CameraToWorldMatrix() const;
    // The view matrix.
    glm::mat4 WorldToCameraMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;

    // A ray from the near plane through the point: away from the camera's
    // position for a perspective camera, along its forward for an orthographic one.
    Ray ViewportPointToRay(glm::vec2 viewport) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;

private:
    // Camera-space point of a viewport point at a depth.
    glm::vec3 ViewportToCamera(glm::vec3 viewport) const;

    bool m_Orthographic = false;
    float m_FieldOfView = 60.0f;
    float m_OrthographicSize = 5.0f;
    float m_Near = 0.3f;
    float m_Far = 1000.0f;
    Rect m_Viewport{0.0f, 0.0f, 1.0f, 1.0f};
    Color m_Background = Color::Black();
    LayerMask m_CullingMask = LayerMask::All();
};

} // namespace engine
