#include "engine/core/Log.h"

int main(int, char**) {
    engine::Log::Info("velmodorsel: starting");
    return 0;
}
