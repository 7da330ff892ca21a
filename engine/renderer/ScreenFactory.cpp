/*
 * Builds the game's screen by trying, in turn, each renderer that Renderers_To_Try lists for the
 * requested one, and returns the first that starts. A Nimbo::Exception or any other exception
 * moves on to the next renderer. When every try fails, the last failure's message is handed back.
 */
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/graphics/screen/RendererId.h"
#include "engine/renderer/Direct3DRenderer.h"
#include "engine/renderer/ScreenFactory.h"
#include "engine/renderer/ScreenOpenGL.h"

namespace {

std::unique_ptr<Screen> Start_Renderer(RendererId id, const ScreenSettings& settings)
{
    switch (id) {
    case RENDERER_DIRECT3D9:
        Start_Direct3D_Renderer(9);
    case RENDERER_DIRECT3D8:
        Start_Direct3D_Renderer(8);
    default:
        return std::make_unique<ScreenOpenGL>(settings);
    }
}

} // namespace

std::unique_ptr<Screen> Create_Screen(const ScreenSettings& settings, std::string* failure)
{
    // This stays only when the list is empty; otherwise it holds the message of the latest
    // renderer that threw.
    std::string reason = "no renderer to try";
    for (RendererId id : Renderers_To_Try(settings.renderer)) {
        try {
            return Start_Renderer(id, settings);
        } catch (const Nimbo::Exception& error) {
            Log::Get().Printf("Couldn't set the renderer: %d : %s\n", static_cast<int>(id),
                              error.Get_Message().c_str());
            reason = error.Get_Message();
        } catch (...) {
            Log::Get().Printf("Couldn't set the renderer: %d\n", static_cast<int>(id));
            reason = "unexpected failure";
        }
    }
    Log::Get().Printf("Failed creating screen: %d\n", settings.renderer);
    if (failure)
        *failure = reason;
    return nullptr;
}
