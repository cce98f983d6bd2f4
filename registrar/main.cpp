// Hookwell: registers Pixora's file types with the desktop and ends.
#include <cstdio>

int main()
{
    std::puts("Hookwell");
    return 0;
}
