#include "engine/backend/Signals.h"

#include <signal.h>

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace engine {

namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void OnSignal(int sig) {
    // A player pressing Ctrl-C twice, or a supervisor insisting, gets an immediate end.
    if (received) std::_Exit(128 + sig);
    received = sig;
}

}  // namespace

void Signals::Install() {
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &sa, nullptr);
}

int Signals::Received() { return received; }

void Signals::Clear() { received = 0; }

}  // namespace engine
