// The objects that live for the whole run, whichever scene it starts in: the sound manager, the
// remote configuration with its popups, the more-games component, the ad mediator and the
// reminders. The splash places them; a run started in another scene (--scene, --mode) goes
// through scene "Startup", which places the same services and then opens that scene.
#pragma once

#include <string>

#include "engine/SceneManager.h"

namespace game::scenes {

// `firstRunSteps`: the remote configuration leads on from the splash (the user agreement, the
// welcome bonus, then the menu). Elsewhere the run stays in the scene it was started in.
void AddStartupServices(engine::SceneBuild& build, bool firstRunSteps);

// Scene "Startup": the services, then the scene named by StartIn.
void BuildStartup(engine::SceneBuild& build);

// Loads `scene` at the end of this frame with the start-up services placed before it.
void StartIn(const std::string& scene);

}  // namespace game::scenes
