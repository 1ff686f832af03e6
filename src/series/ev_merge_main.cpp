/*
 * Hands RunEvMerge to RunProgram under the program name EvMerge, and returns its result.
 */
#include "series/ev_merge.h"

int main() { return lapwell::RunProgram(lapwell::ProgramName::EvMerge, lapwell::series::RunEvMerge); }
