// Feeds every file of a seed corpus folder to a fuzz harness once, the way
// libFuzzer would, so the harnesses run as ordinary tests.

#include "engine/platform/Platform.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    // Whatever the harness logs goes to a scratch home, not the player's.
    char home[] = "/tmp/farhops-fuzz-XXXXXX";
    if (!mkdtemp(home))
        return 2;
    Platform::Set_Home_Override(home);

    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        ++inputs;
    }
    std::printf("%d inputs from %s\n", inputs, argv[1]);
    std::filesystem::remove_all(home);
    return inputs > 0 ? 0 : 1;
}
