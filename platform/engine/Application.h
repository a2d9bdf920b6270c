// Device services of the application: data directory, opening links, quitting, identity,
// network reachability, keeping the screen awake and the screen size. The wall clock is in
// engine/WallClock.h.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/WallClock.h"

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

struct AppInfo {
    std::string identifier = "com.rampline.game";  // the package id
    std::string productName = "Rampline";
    std::filesystem::path dataDirectory;            // empty: XDG data home / rampline
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

// Opens a link in the browser or store. Application::OpenURL vets the address first.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool Open(const std::string& url) = 0;
};

// Starts xdg-open with the address as its only argument, without a shell.
class SystemUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

// Where no link can be opened: refuses every one and says so in the log.
class RefusingUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

struct ApplicationState {
    AppInfo info;
    bool quitRequested = false;
    bool screenAwake = false;
    int screenWidth = 1280;
    int screenHeight = 720;
};

class Application {
public:
    static const std::filesystem::path& persistentDataPath();
    // Only http, https and market addresses are opened; anything else is refused and logged.
    static bool OpenURL(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);
    static void Quit();
    static bool quitRequested();
    static const std::string& identifier();
    static const std::string& productName();
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static void SetScreenAwake(bool keepAwake);
    static bool screenAwake();

    // The default data directory: $XDG_DATA_HOME/rampline, else ~/.local/share/rampline; an
    // unset or relative variable does not count. Empty when neither gives a place.
    static std::filesystem::path DefaultDataDirectory();
};

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);  // fed by the window (headless: 1280x720)
};

}  // namespace engine
