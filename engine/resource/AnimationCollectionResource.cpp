/*
 * Lists a collection's files: the base appends its path, then a not-implemented exception is
 * always thrown.
 */
#include "engine/core/Exception.h"
#include "engine/resource/AnimationCollectionResource.h"

void AnimationCollectionResource::Add_Files_To_List(std::vector<std::string>& list)
{
    Resource::Add_Files_To_List(list);
    throw Nimbo::Exception("Code not implemented: FontResource::Add_Files_To_List()");
}
