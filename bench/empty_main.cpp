// Exits at once with status 0, so a run costs only process start and exit.
int main() {}
