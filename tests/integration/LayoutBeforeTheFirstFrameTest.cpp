// A frame without a pointer starts with no layout pass, so what a new
// screen's Start and first updates read must not depend on one: the same
// journey by keys alone through the shipped game, once with every frame
// starting laid out and once as the game runs it, must place every element
// alike after every frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../engine/TemporaryHome.h"
#include "app/GameSceneLoader.h"
#include "content/ContentLoader.h"
#include "core/EventsManager.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"
#include "ui/UI_Button.h"
#include "ui/UI_MainMenu.h"

namespace quillmere {
namespace {

using engine::KeyCode;

const std::filesystem::path kData = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "data";

// One step of the journey, and the frames it waits: a key pressed for a
// frame, a button pressed as the focus presses it, or the level flow's own
// moves, which keys alone would take long to reach.
struct Step {
    KeyCode key = KeyCode::None;
    std::string button;
    int level = -1;
    bool endLevel = false;
    int frames = 24;
};

// Every element's name and where its Transform stands, read without laying anything out.
std::vector<std::string> Placed(engine::Runtime& runtime) {
    std::vector<std::string> placed;
    for (engine::RectTransform* rect : runtime.FindObjectsOfType<engine::RectTransform>()) {
        const glm::vec3 at = rect->GetTransform().Position();
        char line[160];
        std::snprintf(line, sizeof line, " %.2f %.2f", static_cast<double>(at.x), static_cast<double>(at.y));
        placed.push_back(rect->GetGameObject().Name() + line);
    }
    return placed;
}

class Journey {
public:
    Journey(const Catalogue& catalogue, bool laidOutFirst) : m_LaidOutFirst(laidOutFirst) {
        EventsManager::ClearAllForTests();
        // Each journey starts as the game does, at its first menu.
        UI_MainMenu::mainMenuAccess = 0;
        m_Home = testing::EnterTemporaryHome("quillmere-layout-");
        m_Runtime = std::make_unique<engine::Runtime>();
        m_Runtime->GetRandom().SetSeed(5);
        EXPECT_TRUE(GameSceneLoader::Register(*m_Runtime, catalogue, kData));
        m_Runtime->LoadScene("Menu");
    }
    ~Journey() {
        m_Runtime.reset();
        EventsManager::ClearAllForTests();
        testing::LeaveTemporaryHome(m_Home);
    }

    // The placements after each frame of the step.
    std::vector<std::vector<std::string>> Take(const Step& step) {
        engine::Input& input = m_Runtime->Get<engine::Input>();
        if (step.key != KeyCode::None) input.FeedKey(step.key, true);
        if (step.level >= 0) GameManager::Instance()->SelectLevel(step.level);
        if (step.endLevel) EventsManager::LevelCompleted.Raise();
        if (!step.button.empty()) {
            engine::GameObject* shown = m_Runtime->Find(step.button);
            UI_Button* button = shown ? shown->GetComponent<UI_Button>() : nullptr;
            EXPECT_TRUE(button) << step.button << " is not on the screen in " << Scene();
            if (button) button->Activate();
        }
        std::vector<std::vector<std::string>> after;
        for (int i = 0; i < step.frames; ++i) {
            if (m_LaidOutFirst) engine::Canvas::ForceUpdateCanvases();
            m_Runtime->Step(1.0f / 60.0f);
            if (i == 0 && step.key != KeyCode::None) input.FeedKey(step.key, false);
            after.push_back(Placed(*m_Runtime));
        }
        return after;
    }
    std::string Scene() { return m_Runtime->ActiveScene().Name(); }

private:
    bool m_LaidOutFirst;
    std::filesystem::path m_Home;
    std::unique_ptr<engine::Runtime> m_Runtime;
};

// The title, the world map, a tutorial level with its tray, quest panel and
// in-level menu, its end page and postcard, the level again, the way back to
// the world map, the settings and the achievements, then keys at random.
std::vector<Step> Route() {
    std::vector<Step> route;
    const auto keys = [&](std::initializer_list<KeyCode> pressed) {
        for (KeyCode key : pressed) route.emplace_back().key = key;
    };
    const auto press = [&](const char* button, int frames = 24) {
        Step& step = route.emplace_back();
        step.button = button;
        step.frames = frames;
    };
    const auto enter = [&](int level) {
        Step& step = route.emplace_back();
        step.level = level;
        step.frames = 90;
    };
    const auto end = [&] {
        Step& step = route.emplace_back();
        step.endLevel = true;
        // Long enough for the stars and the end page's buttons.
        step.frames = 240;
    };
    route.emplace_back();
    keys({KeyCode::Enter, KeyCode::Enter, KeyCode::RightArrow, KeyCode::Enter, KeyCode::Escape, KeyCode::Tab,
          KeyCode::Enter, KeyCode::Escape, KeyCode::PageDown, KeyCode::PageUp});
    enter(0);
    keys({KeyCode::Enter, KeyCode::RightArrow, KeyCode::R, KeyCode::Enter, KeyCode::Escape, KeyCode::Tab,
          KeyCode::Escape, KeyCode::DownArrow});
    end();
    press("btn_Postcard");
    keys({KeyCode::Tab});
    press("btn_Close");
    press("btn_Restart", 90);
    keys({KeyCode::Enter, KeyCode::RightArrow, KeyCode::LeftArrow, KeyCode::Enter});
    end();
    press("btn_Menu", 90);
    keys({KeyCode::RightArrow, KeyCode::PageDown, KeyCode::PageUp});
    press("settingsButton");
    keys({KeyCode::DownArrow, KeyCode::DownArrow});
    press("btn_Achievements");
    keys({KeyCode::RightArrow, KeyCode::Escape, KeyCode::Escape});
    engine::Random dice(3);
    const KeyCode any[] = {KeyCode::Enter,    KeyCode::Escape,    KeyCode::LeftArrow, KeyCode::RightArrow,
                           KeyCode::UpArrow,  KeyCode::DownArrow, KeyCode::Tab,       KeyCode::PageDown,
                           KeyCode::R,        KeyCode::Z,         KeyCode::PadA,      KeyCode::PadB,
                           KeyCode::PadStart, KeyCode::Space};
    for (int i = 0; i < 40; ++i) keys({any[dice.Range(0, static_cast<int>(std::size(any)))]});
    return route;
}

TEST(LayoutBeforeTheFirstFrameTest, EveryScreenPlacesItsElementsAsIfItsFirstFrameHadBeenLaidOut) {
    ContentLoadResult content = ContentLoader::Load(kData);
    ASSERT_TRUE(content.Ok());
    const std::vector<Step> route = Route();
    std::vector<std::vector<std::vector<std::string>>> laidOut;
    std::vector<std::string> scenes;
    {
        Journey first(*content.catalogue, true);
        for (const Step& step : route) {
            laidOut.push_back(first.Take(step));
            scenes.push_back(first.Scene());
        }
    }
    Journey plain(*content.catalogue, false);
    for (std::size_t s = 0; s < route.size(); ++s) {
        const auto frames = plain.Take(route[s]);
        ASSERT_EQ(plain.Scene(), scenes[s]) << "step " << s;
        for (std::size_t f = 0; f < frames.size(); ++f) {
            ASSERT_EQ(frames[f].size(), laidOut[s][f].size()) << "step " << s << " frame " << f << " in " << scenes[s];
            for (std::size_t e = 0; e < frames[f].size(); ++e)
                ASSERT_EQ(frames[f][e], laidOut[s][f][e]) << "step " << s << " frame " << f << " in " << scenes[s];
        }
    }
}

} // namespace
} // namespace quillmere
