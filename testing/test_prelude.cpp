// The program that owns the test programs' precompiled header: nothing runs it.
int main() { return 0; }
