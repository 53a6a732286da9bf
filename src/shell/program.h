#pragma once

namespace kaitentai {

// Starts the program and runs its event loop until no window is loaded.
int RunProgram(int argc, char** argv);

}  // namespace kaitentai
