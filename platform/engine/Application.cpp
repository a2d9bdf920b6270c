/*
 * Gives static access to the application state held by the Engine, and decides which links may
 * leave the game. OpenURL checks an address with IsOpenableUrl and passes it to the configured
 * opener only if it qualifies. Most other calls read or write one field of the shared state, so a
 * request such as Quit only leaves a flag for other code to act on.
 */
#include "engine/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <thread>

#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/Log.h"

extern char** environ;

namespace engine {

bool SystemUrlOpener::Open(const std::string& url) {
    // argv takes non-const char pointers, so the program name lives in a mutable string.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns an error number, with zero for success. Success means only that the
    // program was started, not that a browser opened the link.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Error("Could not start xdg-open to open a link");
        return false;
    }
    // Reaped off the main thread, so a slow browser start never stalls a frame.
    std::thread([pid] {
        int status = 0;
        // Without this wait the finished child would remain as a zombie process.
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

bool RefusingUrlOpener::Open(const std::string& url) {
    Log::Warning("No link opener on this device: ", url);
    return false;
}

// Returns the stored directory as it is; DefaultDataDirectory is not consulted here.
const std::filesystem::path& Application::persistentDataPath() { return Engine::Get().app().info.dataDirectory; }

bool Application::IsOpenableUrl(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string_view rest = url.substr(colon + 1);
    bool controls = std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    if (controls || rest.empty()) return false;
    if (scheme == "http" || scheme == "https") return rest.starts_with("//") && rest.size() > 2;
    return scheme == "market";
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open a link that is not http, https or market: ", url);
        return false;
    }
    // The view may not be null-terminated, so the opener gets a string of its own.
    return Engine::Get().devices().urlOpener->Open(std::string(url));
}

void Application::Quit() { Engine::Get().app().quitRequested = true; }
bool Application::quitRequested() { return Engine::Get().app().quitRequested; }
const std::string& Application::identifier() { return Engine::Get().app().info.identifier; }
const std::string& Application::productName() { return Engine::Get().app().info.productName; }
NetworkReachability Application::internetReachability() { return Engine::Get().app().info.reachability; }
void Application::SetInternetReachability(NetworkReachability r) { Engine::Get().app().info.reachability = r; }
void Application::SetScreenAwake(bool keepAwake) { Engine::Get().app().screenAwake = keepAwake; }
bool Application::screenAwake() { return Engine::Get().app().screenAwake; }

std::filesystem::path Application::DefaultDataDirectory() {
    // The XDG base directory rules: a relative XDG_DATA_HOME is invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / "rampline";
    }
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        return std::filesystem::path(home) / ".local" / "share" / "rampline";
    }
    return {};
}

int Screen::width() { return Engine::Get().app().screenWidth; }
int Screen::height() { return Engine::Get().app().screenHeight; }
void Screen::SetSize(int width, int height) {
    // Sizes below 1 are stored as 1, so code that divides by the width or height never meets a
    // zero.
    Engine::Get().app().screenWidth = std::max(width, 1);
    Engine::Get().app().screenHeight = std::max(height, 1);
}

}  // namespace engine
