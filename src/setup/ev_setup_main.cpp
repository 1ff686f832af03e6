/*
 * Runs EvSetup as a program of its own through RunProgram.
 */
#include "setup/ev_setup.h"

int main() { return lapwell::RunProgram(lapwell::ProgramName::EvSetup, lapwell::setup::RunEvSetup); }
