#pragma once

namespace forms {

// Gives the memory of a burst back to the system once the burst is over. Input that came faster
// than the program could take it (a program stopped, SIGSTOP, under a flood gets all the X server
// kept for it at once when it goes on) fills a queue that the main thread then empties; the C
// library keeps what was freed for later, and the program would stay that big. So whenever the
// main thread is about to wait for events, that is, has caught up, and at most once a second, the
// memory held free beyond 4 MB goes back to the system. Only with the GNU C library; elsewhere
// nothing. Installed once for the process, by every Form; idempotent.
void giveMemoryBackWhenIdle();

} // namespace forms
