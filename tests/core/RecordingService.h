/*
 * Stands in for the games service in tests by writing each request to public fields that a test
 * reads or sets. Progress reports and increments are answered before the call returns, with
 * whatever `answer` holds. A sign-in callback stays in signIn until the test calls it, and a list
 * callback goes to lateList when answersLater is set.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/GamesService.h"

namespace quillmere::testing {

// A service that records what it is asked and answers the player's list
// either during the request or only when the test says so.
class RecordingService : public GamesService {
public:
    void Authenticate(std::function<void(SignInStatus)> callback) override { signIn = std::move(callback); }
    void ReportProgress(std::string_view id, double progress, std::function<void(bool)> callback) override {
        reports.emplace_back(id);
        // Not fatal: a partial value fails the test, but the callback below still runs.
        EXPECT_EQ(progress, 100.0);
        callback(answer);
    }
    void IncrementAchievement(std::string_view id, std::int32_t steps, std::function<void(bool)> callback) override {
        increments.emplace_back(std::string(id) + " +" + std::to_string(steps));
        callback(answer);
    }
    void LoadAchievements(std::function<void(const std::vector<Achievement>&)> callback) override {
        if (answersLater) {
            // There is one slot, so a second request replaces a callback that is still waiting.
            lateList = std::move(callback);
        } else {
            callback(list);
        }
    }
    void ShowAchievementsUI() override { ++screens; }

    std::function<void(SignInStatus)> signIn;
    std::function<void(const std::vector<Achievement>&)> lateList;
    std::vector<std::string> reports;
    std::vector<std::string> increments;
    std::vector<Achievement> list;
    bool answersLater = false;
    bool answer = true;
    int screens = 0;
};

} // namespace quillmere::testing
