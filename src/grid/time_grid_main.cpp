/*
 * Runs the time grid as a program of its own.
 */
#include "grid/time_grid.h"

int main() { return lapwell::RunProgram(lapwell::ProgramName::TimeGrid, lapwell::grid::RunTimeGrid); }
