// Every scene the game loads by name.
#pragma once

namespace game::scenes {

inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kStartup = "Startup";  // the start-up services before a scene started directly
inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kMenu = "MenuScene";
inline constexpr const char* kModeSelection = "ModeSelection";
inline constexpr const char* kLevelSelection = "LevelSelection";
inline constexpr const char* kCarselection = "Carselection";   // the levels carousel garage
inline constexpr const char* kCarSelection = "CarSelection";   // the garage opened from result pages
inline constexpr const char* kCharacterSelection = "CharacterSelection";
inline constexpr const char* kIngameLevels = "Ingame_Levels";
inline constexpr const char* kIngameFreeRoam = "Ingame_FreeRoam";
inline constexpr const char* kLevelComplete = "LevelComplete";
inline constexpr const char* kLevelFail = "LevelFail";
inline constexpr const char* kMenuSample = "MenuSample";
inline constexpr const char* kLevelSelectionSample = "LevelSelectionSample";
inline constexpr const char* kUpgradeSample = "UpgradeSample";
inline constexpr const char* kSampleLevelSelection = "0_LevelSelection";  // the sample level selection too
inline constexpr const char* kInGameSample = "InGameSample";  // the sample run, after the sample garage
inline constexpr const char* kLevelCompleteSample = "LevelCompleteSample";
inline constexpr const char* kLevelFailSample = "LevelFailSample";
inline constexpr const char* kFigureLineup = "FigureLineup";  // a look at the figures, opened with --scene
inline constexpr const char* kLayoutPreview = "LayoutPreview";  // a layout on its own, while layouts are made
inline constexpr const char* kProvingGround = "ProvingGround";  // the test track of the vehicles
inline constexpr const char* kRewardsLineup = "RewardsLineup";  // the rewards and their popups, opened with --scene

inline constexpr const char* kFirstScene = kSplash;

}  // namespace game::scenes
