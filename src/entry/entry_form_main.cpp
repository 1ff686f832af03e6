/*
 * Hands RunEntryForm to RunProgram and returns its result as exit code.
 */
#include "entry/entry_form.h"

int main() { return lapwell::RunProgram(lapwell::ProgramName::EntryForm, lapwell::entry::RunEntryForm); }
