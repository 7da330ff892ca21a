// packer: builds, lists and extracts the game's resource packs.
//   packer build OUT.bin FOLDER
//   packer list PACK
//   packer extract PACK NAME [OUT]

#include "PackerCommands.h"

#include <cstdio>
#include <string>

namespace {

int Usage()
{
    std::fputs("usage: packer build OUT.bin FOLDER\n"
               "       packer list PACK\n"
               "       packer extract PACK NAME [OUT]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "build" && argc == 4)
        return Build_Pack(argv[2], argv[3]);
    if (command == "list" && argc == 3)
        return List_Pack(argv[2]);
    if (command == "extract" && (argc == 4 || argc == 5))
        return Extract_Entry(argv[2], argv[3], argc == 5 ? argv[4] : "");
    return Usage();
}
