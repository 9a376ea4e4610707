#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonWriter.h"
#include "rules/LevelModel.h"

namespace quillmere {

// One step of a bot run: a placement, or an undo of the last one.
struct BotStep {
    bool undo = false;
    PlacementMove move;

    friend bool operator==(const BotStep&, const BotStep&) = default;

    // [{"tile":0,"cell":[q,r],"turns":2},{"undo":true},...], the cell in axial
    // coordinates (q is X, r is Z of the cube coordinates).
    static std::string ToJson(const std::vector<BotStep>& steps);
    static nlohmann::ordered_json ToJsonValue(const std::vector<BotStep>& steps);
    // A line the bot printed (its "moves"), or just such an array; none, with
    // the reason in `error`, when the text is neither.
    static std::optional<std::vector<BotStep>> FromJson(std::string_view text, std::string& error);
};

} // namespace quillmere
