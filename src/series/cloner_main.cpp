/*
 * Hands RunCloner to RunProgram under the program name Cloner, and returns its result.
 */
#include "series/cloner.h"

int main() { return lapwell::RunProgram(lapwell::ProgramName::Cloner, lapwell::series::RunCloner); }
