#include "engine/core/Log.h"
int main() { engine::Log::Info("headless player: nothing to run yet"); }
