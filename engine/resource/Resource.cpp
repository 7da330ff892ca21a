/*
 * Base destructor, and the default file list: the resource's own path.
 */
#include "engine/resource/Resource.h"

Resource::~Resource() = default;

void Resource::Add_Files_To_List(std::vector<std::string>& list)
{
    list.push_back(mPath);
}
