// The Linux demo: the system driving simulated game clients, printing the main list.
#include <cstdio>

int main() {
    std::puts("nothing to show yet");
    return 0;
}
