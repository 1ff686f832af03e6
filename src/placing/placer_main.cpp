/*
 * Starts the program by handing RunPlacer to RunProgram.
 */
#include "placing/placer.h"

int main() { return lapwell::RunProgram(lapwell::ProgramName::Placer, lapwell::placing::RunPlacer); }
