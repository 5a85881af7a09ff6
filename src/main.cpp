// vordale: the window by default; headless subcommands for rendering and inspection.
#include <cstdio>

int main(int argc, char** argv)
{
    (void)argv;
    if (argc > 1) {
        std::fprintf(stderr, "vordale: unknown command\n");
        return 2;
    }
    return 0;
}
