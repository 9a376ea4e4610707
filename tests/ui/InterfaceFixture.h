#pragma once

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "core/EventsManager.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

// A 1080 x 1920 screen with one canvas, so canvas units are pixels, and
// fingers fed through the engine's input as a player's would be. Frames last
// 1/64 s, so 8 frames make exactly the 0.125 s of a long tap.
class InterfaceFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    InterfaceFixture() {
        quillmere::EventsManager::ClearAllForTests();
        runtime.Get<engine::Input>();
        canvas = &runtime.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    ~InterfaceFixture() override { quillmere::EventsManager::ClearAllForTests(); }

    // An image centred at a point measured from the parent's lower-left corner.
    engine::GameObject& MakeElement(engine::GameObject& parent, const std::string& name, glm::vec2 center,
                                    glm::vec2 size = {200.0f, 200.0f}) {
        engine::GameObject& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetAnchoredPosition(center);
        rect.SetSizeDelta(size);
        object.AddComponent<engine::Image>();
        return object;
    }

    engine::Input& Fingers() { return runtime.Get<engine::Input>(); }
    void Press(glm::vec2 at, int finger = 0) { Fingers().FeedTouch(finger, engine::TouchPhase::Began, at); }
    void Move(glm::vec2 to, int finger = 0) { Fingers().FeedTouch(finger, engine::TouchPhase::Moved, to); }
    void Lift(glm::vec2 at, int finger = 0) { Fingers().FeedTouch(finger, engine::TouchPhase::Ended, at); }
    void Frames(int count) { runtime.StepFrames(count, kFrame); }

    engine::Runtime runtime;
    engine::GameObject* canvas = nullptr;
};

// Counts the raises of a bus event without arguments.
struct RaiseCounter {
    int count = 0;
    void Hear() { ++count; }
};
