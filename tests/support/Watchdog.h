#pragma once

#include <unistd.h>

// Ends the test process with SIGALRM when the scope is not left within `seconds`: a read that
// blocks (on a FIFO, say) fails the test instead of hanging it.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds) { alarm(seconds); }
    ~Watchdog() { alarm(0); }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;
};
