#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help") {
            std::puts("usage: rudoz [--headless] [--data-dir DIR] [--frames N] [--seconds S] [--lang CODE]");
            return 0;
        }
    }
    return 0;
}
