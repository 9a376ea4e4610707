#pragma once

#include <cstdlib>
#include <memory>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "platform/sdl/DesktopApp.h"

namespace engine::sdl {

// A small real window, or null (with the reason) when there is no display or
// no window can be opened, in which case the test skips.
inline std::unique_ptr<DesktopApp> OpenTestWindow(Runtime& runtime, const char*& whyNot) {
    whyNot = nullptr;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        whyNot = "no display to open a window on";
        return nullptr;
    }
    WindowOptions options;
    options.width = 90;
    options.height = 160;
    options.vsync = false;
    options.resizable = false;
    auto app = DesktopApp::Open(runtime, options);
    if (!app) whyNot = "no window could be opened";
    return app;
}

// A main camera looking straight down from above the ground's middle, with four units of it from top to bottom.
inline Camera& AddCameraLookingDown(Runtime& runtime) {
    GameObject& eye = runtime.CreateObject("Main Camera");
    eye.SetTag(Camera::kMainCameraTag);
    auto& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(2.0f);
    eye.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    eye.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    return camera;
}

// The main camera clears to red; a white panel covers the part of the screen
// between the anchors.
inline void AddRedSceneUnderWhitePanel(Runtime& runtime, glm::vec2 anchorMin, glm::vec2 anchorMax) {
    GameObject& eye = runtime.CreateObject("Main Camera");
    eye.SetTag(Camera::kMainCameraTag);
    eye.AddComponent<Camera>().SetBackgroundColor(Color{1.0f, 0.0f, 0.0f, 1.0f});
    GameObject& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& panel = canvas.CreateChild("Panel");
    auto& rect = panel.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
    panel.AddComponent<Image>().color = Color::White();
}

} // namespace engine::sdl
