// The preferences store as the game sees it: integers, floats and strings by key, with
// defaults. Every write is committed at once; Save() only checkpoints.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void Save();
};

}  // namespace engine
