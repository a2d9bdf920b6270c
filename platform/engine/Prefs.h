// The preferences store as the game sees it: integers, floats and strings by key, with
// defaults. Every write is committed at once and returns false when it was refused (a full disk,
// a read-only store); Save() only checkpoints.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PreferencesStore.h"

namespace engine {

class Prefs {
public:
    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    // Every write stored together, or none (PreferencesStore::SetAll).
    static bool SetAll(const std::vector<PreferencesStore::Write>& writes);
    static bool Save();
    // A store opened for reading on a full disk opens for writing again once there is room
    // (PreferencesStore::RetryOpen); true when it writes.
    static bool RetryOpen();
    // Why writes are refused (None while they succeed), and the store's line naming the cause.
    static PreferencesStore::WriteProblem writeProblem();
    static const std::string& writeProblemMessage();
};

}  // namespace engine
