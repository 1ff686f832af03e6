/*
 * Starts the Roster program by giving RunRoster to RunProgram to run.
 */
#include "listing/roster.h"

int main() { return lapwell::RunProgram(lapwell::ProgramName::Roster, lapwell::listing::RunRoster); }
