#include <cstdio>
int main() { std::puts("cargotown"); return 0; }
