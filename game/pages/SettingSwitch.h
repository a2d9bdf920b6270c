// A settings button that flips one stored choice and shows the choice in force on its label:
// the ghosts switch ("Ghosts On" / "Ghosts Off") and the jump-camera choice ("Jump camera:
// action / overhead"). The scene builder gives it what to flip and what to show.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

class SettingSwitch : public engine::Component {
public:
    engine::Handle<engine::Text> label;
    std::function<void()> flip;           // changes the stored choice
    std::function<std::string()> shown;   // the label for the choice in force, translated

    void Toggle();

    const engine::MethodTable& Methods() const override;

protected:
    void Start() override;

private:
    void Show();
};

}  // namespace game
