/*
 * Reads and writes go straight to the preferences, with no copy kept here. Fullscreen is on only
 * for 1, vsync for anything but 0.
 */
#include "engine/DisplaySettings.h"

#include "engine/Prefs.h"

namespace engine {

bool DisplaySettings::fullscreen() { return Prefs::GetInt("display.fullscreen", 0) == 1; }
bool DisplaySettings::SetFullscreen(bool on) { return Prefs::SetInt("display.fullscreen", on ? 1 : 0); }
bool DisplaySettings::vsync() { return Prefs::GetInt("display.vsync", 1) != 0; }
bool DisplaySettings::SetVsync(bool on) { return Prefs::SetInt("display.vsync", on ? 1 : 0); }

}  // namespace engine
