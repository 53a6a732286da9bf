#pragma once

namespace kaitentai {

// Starts the program and runs its event loop until no window is loaded.
int RunProgram(int argc, char** argv);

// The program on an application already made: starts on the opening screen, processes events until the
// last window is unloaded, and deletes every window before it returns.
int ExecProgram();

}  // namespace kaitentai
