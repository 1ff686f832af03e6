/*
 * Runs the CrewRank placing under RunProgram, whose result becomes the exit status.
 */
#include "placing/crew_rank.h"

int main() { return lapwell::RunProgram(lapwell::ProgramName::CrewRank, lapwell::placing::RunCrewRank); }
