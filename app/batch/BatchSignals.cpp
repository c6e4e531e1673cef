#include "batch/BatchSignals.h"

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t receivedSignal = 0;

void recordSignal(int signal)
{
    receivedSignal = signal;
}

} // namespace

void BatchSignals::install()
{
    struct sigaction action { };
    action.sa_handler = recordSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on; the run looks at the flag often enough.
    action.sa_flags = SA_RESTART;
    for (int signal : { SIGINT, SIGTERM, SIGHUP })
        sigaction(signal, &action, nullptr);
}

int BatchSignals::received()
{
    return receivedSignal;
}

void BatchSignals::ignoreFileSizeLimitSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
