#pragma once

#include <map>
#include <vector>

#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "quests/LevelFlowSeams.h"

namespace quillmere::testing {

// The level flow as far as quests and weather read it: the level being played
// and a progress book that stores every report except a completing one for a
// quest already complete. Records every report it hears. Needs a runtime.
class LevelStandIn {
public:
    LevelStandIn() {
        LevelFlowSeams& seams = LevelFlowSeams::Current();
        seams.currentLevel = [this] { return &level; };
        seams.getQuestProgress = [this](const Quest& quest) { return GetQuestProgress(quest); };
        EventsManager::QuestProgressUpdate.Add(this, &LevelStandIn::OnProgressQuestUpdate);
    }
    ~LevelStandIn() {
        EventsManager::QuestProgressUpdate.Remove(this, &LevelStandIn::OnProgressQuestUpdate);
        LevelFlowSeams::Current() = {};
    }
    LevelStandIn(const LevelStandIn&) = delete;
    LevelStandIn& operator=(const LevelStandIn&) = delete;

    float GetQuestProgress(const Quest& quest) const {
        auto found = stored.find(&quest);
        return found == stored.end() ? 0.0f : found->second;
    }

    void OnProgressQuestUpdate(const Quest& quest, float progress) {
        reports.push_back({&quest, progress});
        float& book = stored[&quest];
        if (progress >= 1.0f && book >= 1.0f) return;
        book = progress;
    }

    // The reports heard for one quest, in order.
    std::vector<float> ReportsFor(const Quest& quest) const {
        std::vector<float> found;
        for (const Report& report : reports)
            if (report.quest == &quest) found.push_back(report.progress);
        return found;
    }

    struct Report {
        const Quest* quest;
        float progress;
    };

    LevelData level;
    std::map<const Quest*, float> stored;
    std::vector<Report> reports;
};

} // namespace quillmere::testing
