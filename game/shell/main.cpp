#include "game/shell/Entry.h"

// Hands the command line to Game_Entry and returns its exit status.
int main(int argc, char** argv)
{
    return Game_Entry(argc, argv);
}
