// The ways a terminal or the session asks the game to end (SIGINT, SIGTERM, SIGHUP), turned
// into a quit like the window's close button: the frame loop stops and the session closes as
// it always does (reminders handed to the user's timers, downloads abandoned). A second signal
// of the same kind ends the process at once, for a close that hangs.
#pragma once

namespace app {

// Installed before the window opens, so the window library keeps these handlers.
void CatchQuitSignals();

// The signal that asked the game to end, 0 for none yet.
int QuitSignal();

// "SIGTERM" for SIGTERM.
const char* SignalName(int signal);

}  // namespace app
