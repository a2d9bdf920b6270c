/*
 * Splits each scheduled hold into a press edge and a release edge, sorts them by time and sends
 * them to a KeyEvents as the run's clock passes them. One table supplies both the accepted
 * spellings and the engine keys. EngineKeyEvents queues what it is sent until Apply writes it into
 * the input state, so in a frame Step has to come before Apply.
 */
#include "HeldKeys.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/Log.h"

namespace app {
namespace {

using engine::Key;

struct NamedKey {
    const char* name;  // SDL's
    Key key;
};

// The keys the game reads, as the desktop input maps them.
constexpr NamedKey kKeys[] = {
    {"W", Key::W},           {"Up", Key::UpArrow},           {"Escape", Key::Escape},   {"P", Key::P},
    {"Left Shift", Key::LeftShift}, {"Space", Key::Space},   {"A", Key::A},             {"S", Key::S},
    {"D", Key::D},           {"Down", Key::DownArrow},       {"Left", Key::LeftArrow},  {"Right", Key::RightArrow},
    {"Right Shift", Key::RightShift}, {"Return", Key::Return}, {"C", Key::C},           {"R", Key::R},
    {"Tab", Key::Tab},       {"F11", Key::F11},              {"F12", Key::F12},
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// Case is folded on both sides here, while EngineKey compares exactly, so a name typed by the user
// has to pass through this first.
std::optional<std::string> HeldKeys::CanonicalName(const std::string& name) {
    for (const NamedKey& k : kKeys) {
        if (Lower(k.name) == Lower(name)) return std::string(k.name);
    }
    return std::nullopt;
}

std::string HeldKeys::SomeNames() { return "W, Up, Escape, P, \"Left Shift\", Space"; }

engine::Key HeldKeys::EngineKey(const std::string& sdlName) {
    for (const NamedKey& k : kKeys) {
        if (sdlName == k.name) return k.key;
    }
    return Key::Unknown;
}

std::vector<std::string> HeldKeys::Names() {
    std::vector<std::string> names;
    for (const NamedKey& k : kKeys) names.emplace_back(k.name);
    return names;
}

HeldKeys::HeldKeys(std::vector<ScheduledHold> holds) : holds_(std::move(holds)) {
    for (const ScheduledHold& hold : holds_) {
        // The pointer goes into the member holds_, which therefore must not change once the edges
        // are built.
        edges_.push_back({hold.key, hold.from, true, &hold});
        edges_.push_back({hold.key, hold.to, false, &hold});
    }
    // Stable, so edges at the same time keep the order they were added in: a hold from 2 to 2
    // still presses before it releases.
    std::stable_sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.at < b.at; });
}

void HeldKeys::Step(double now, KeyEvents& events) {
    // Sends everything overdue: with edges at 1.00 and 1.01 and `now` at 1.02, both go out in this
    // one call.
    while (next_ < edges_.size() && edges_[next_].at <= now) {
        const Edge& edge = edges_[next_++];
        events.Key(edge.key, edge.down);
        engine::Log::Info("hold ", edge.key, " from ", edge.hold->from, " s to ", edge.hold->to, " s: ",
                          edge.down ? "pressed" : "released", " at ", now, " s");
    }
}

void EngineKeyEvents::Key(const std::string& sdlName, bool down) {
    pending_.emplace_back(HeldKeys::EngineKey(sdlName), down);
}

void EngineKeyEvents::Apply(engine::InputState& state) {
    // A key down and up within one frame still reads as pressed for that frame.
    for (auto [key, down] : pending_) {
        if (down) {
            state.SetKey(key, true);
            held_.push_back(key);
        } else {
            // Removes every copy, so a key held twice at once comes up at its first release.
            std::erase(held_, key);
        }
    }
    pending_.clear();
    for (std::size_t k = 1; k < static_cast<std::size_t>(engine::Key::Count); ++k) {
        const auto key = static_cast<engine::Key>(k);
        const bool held = std::find(held_.begin(), held_.end(), key) != held_.end();
        // The release is not lost: every call goes over the keys again, and the first one to find
        // kDown clear writes it.
        if (!held && (state.keys[k] & engine::InputState::kDown)) continue;  // went down this frame
        state.SetKey(key, held);
    }
}

}  // namespace app
