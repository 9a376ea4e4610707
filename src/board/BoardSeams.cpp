#include "board/BoardSeams.h"

#include "board/Pawn.h"

#include "engine/Runtime.h"
#include "quests/QuestManager.h"
#include "quests/WeatherManager.h"

namespace quillmere {

BoardSeams::BoardSeams()
    : initialiseWeather(&WeatherManager::Init), initialiseQuestEvaluation(&QuestManager::Init),
      pawnPathFound(&Pawn::HandOverPath) {}

BoardSeams& BoardSeams::Current() {
    return engine::Runtime::Current().Get<BoardSeams>();
}

} // namespace quillmere
