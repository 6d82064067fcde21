// The headless Tidewake player. The command line grows with the engine; for now it reports
// that no scenes are registered.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: tidewake [--help]");
            return 0;
        }
    }
    std::puts("tidewake: no scenes are registered in the build list");
    return 0;
}
