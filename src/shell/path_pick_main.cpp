/*
 * Starts the file chooser through RunProgram and exits with its result.
 */
#include "shell/path_pick.h"

int main() { return lapwell::RunProgram(lapwell::ProgramName::PathPick, lapwell::shell::RunPathPick); }
