/*
 * Hands the command line to RunProgram and exits with its result.
 */
#include "shell/program.h"

int main(int argc, char** argv) { return kaitentai::RunProgram(argc, argv); }
