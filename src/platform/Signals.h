// Termination requests from outside the window: an interrupt from the terminal, a
// termination or a hang-up at logout. The handler runs later on the toolkit's thread,
// never inside the signal handler.
#pragma once

namespace platform {
// Calls handler(data) from the toolkit's event loop when the process is asked to end.
void onTerminationRequest(void (*handler)(void*), void* data);
// A write to a pipe or socket whose reader has gone (a sound server, an audio device that is
// a pipe) fails with an error the caller handles, instead of ending the game on the spot.
void survivePipeErrors();
}  // namespace platform
