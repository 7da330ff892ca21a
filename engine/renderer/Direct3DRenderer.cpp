/*
 * Tries to start a Direct3D renderer and always fails with an exception, after asking the library
 * manager for the library by name.
 */
#include "engine/core/DLLManager.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/renderer/Direct3DRenderer.h"

#include <string>

void Start_Direct3D_Renderer(int version)
{
    const std::string number = std::to_string(version);
    Log::Get().Print("Loading D3D Library\n");
    const std::string library = "D3D" + number + ".DLL";
    if (!S_DLLManager::Get_Instance()->Get(library))
        throw Nimbo::Exception("Cannot find D3D" + number + ".dll");
    // A library of that name is not Direct3D on this platform.
    Log::Get().Printf("Getting Proc Direct3DCreate%d\n", version);
    // Get succeeded, so the library is handed back before failing.
    S_DLLManager::Get_Instance()->Release(library);
    throw Nimbo::Exception("Error getting proc Direct3DCreate" + number);
}
