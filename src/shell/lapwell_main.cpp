/*
 * Starts the main menu through RunProgram and exits with its result.
 */
#include "shell/lapwell.h"

int main() { return lapwell::RunProgram(lapwell::ProgramName::Lapwell, lapwell::shell::RunLapwell); }
