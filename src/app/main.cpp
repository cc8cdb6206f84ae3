#include <cstdio>

int main() {
    std::puts("Korvani Life: the window is not there yet.");
    return 0;
}
