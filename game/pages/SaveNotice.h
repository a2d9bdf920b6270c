// The banner every scene shows while the player's progress cannot be saved (a full disk, a
// read-only data directory): one line at the top of the screen, over every page, that lets
// taps through and goes away once a write succeeds again.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/Graphic.h"

namespace game {

class SaveNotice : public engine::Component {
public:
    static constexpr const char* kObjectName = "SaveNotice";

    // Creates the banner's canvas among the objects that survive scene loads.
    static SaveNotice& Install();

    // The line the player reads for a problem; empty for none.
    static std::string MessageFor(engine::PreferencesStore::WriteProblem problem, const std::string& detail);

    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::Text> label;

protected:
    void Update() override;

private:
    std::string shown_;
};

}  // namespace game
