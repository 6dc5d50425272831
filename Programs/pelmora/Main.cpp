#include <cstdio>

int main(int argc, char** argv)
{
    (void)argc; (void)argv;
    std::puts("pelmora: nothing built yet");
    return 0;
}
