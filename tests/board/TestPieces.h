#pragma once

#include <string>
#include <vector>

#include "board/HexCapToppings.h"
#include "board/Hexagon.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "tween/PositionTweener.h"
#include "tween/ScaleTweener.h"

namespace quillmere::testing {

// Stand-ins for the piece, cap and topping templates: the piece has the base
// mesh (with a position tweener), the terrain body (with a scale tweener) and
// the marker; caps are bare objects named after their template, so a test
// reads which look was instanced from the cap's name.
struct TestPieces {
    static constexpr const char* kPiece = "Test_HexPiece";
    static constexpr float kTweenSeconds = 0.25f;

    static void RegisterPiece(engine::Runtime& runtime) {
        runtime.Templates().Register(kPiece, [](engine::GameObject& root) {
            Hexagon& hex = root.AddComponent<Hexagon>();
            engine::GameObject& mesh = root.CreateChild("HexMesh");
            mesh.GetTransform().SetLocalPosition({0.0f, 0.1f, 0.0f});
            hex.hexMesh = &mesh.AddComponent<engine::MeshRenderer>();
            mesh.AddComponent<PositionTweener>().AddTweenData(
                {kTweenSeconds, engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), {}, {}});
            engine::GameObject& terrain = root.CreateChild("Terrain");
            hex.terrainMesh = &terrain.AddComponent<engine::MeshRenderer>();
            terrain.AddComponent<ScaleTweener>().AddTweenData(
                {kTweenSeconds, engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), {}, {}});
            engine::GameObject& marker = root.CreateChild("Marker");
            hex.placementPreview = &marker.AddComponent<engine::SpriteRenderer>();
        });
    }

    static void RegisterCaps(engine::Runtime& runtime, const std::vector<std::string>& names) {
        for (const std::string& name : names) runtime.Templates().Register(name, [](engine::GameObject&) {});
    }

    // A cap with one topping always shown and one waiting for the terraform.
    static void RegisterCapWithToppings(engine::Runtime& runtime, const std::string& name,
                                        const QuestData_Terraformer* waitsFor) {
        runtime.Templates().Register(name, [waitsFor](engine::GameObject& root) {
            root.CreateChild("Always").AddComponent<HexCapToppings>();
            root.CreateChild("Waiting").AddComponent<HexCapToppings>().terraformRequired = {waitsFor};
        });
    }
};

} // namespace quillmere::testing
