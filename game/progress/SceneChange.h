// How pages change scene. A press while a change is already under way (a second button in the
// same frame, a press during the loading page's request) does nothing and says so, so a page
// never loads twice or sets what the next scene reads after the first press has left.
#pragma once

#include <string_view>

namespace game {

class SceneChange {
public:
    // Whether a page may start a scene change now.
    static bool Available();
    // Loads the scene itself; false, and nothing changes, while another change is under way.
    static bool Load(std::string_view scene);
    // Stores the target in GameEnumsManager::_SceneToLoad and loads "Loading".
    static bool ViaLoading(std::string_view scene);
};

}  // namespace game
