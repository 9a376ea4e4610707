/*
 * Writes a run's outcome as JSON, leaving out the save, time-limit and move entries when they have
 * nothing to tell.
 */
#include "app/BotResult.h"

namespace quillmere {

std::string BotResult::ToJson() const {
    // The ordered type keeps the members in the order they are added.
    nlohmann::ordered_json json;
    json["world"] = world;
    json["level"] = level;
    json["seed"] = seed;
    json["rank"] = rank;
    json["platinum"] = platinum;
    json["placements"] = placements;
    json["undos"] = undos;
    json["completed"] = completed;
    if (!saved) json["saved"] = false;
    if (outOfTime) json["outOfTime"] = true;
    if (!moves.empty()) json["moves"] = BotStep::ToJsonValue(moves);
    return JsonWriter::Write(json);
}

} // namespace quillmere
