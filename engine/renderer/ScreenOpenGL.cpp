/*
 * Draws the game with OpenGL 1.x fixed function into an offscreen frame (a texture attached to a
 * framebuffer object at the game's resolution), then Present scales that frame onto the window.
 * Triangle draws gather in mBatch under one BatchState, and Flush sends them. mDeviceState and
 * mBoundTexture record what the device was last told, so Apply_State and Bind_Texture send only
 * changes. Direct draws, pixel reads and texture changes flush first, so the screen keeps the
 * order of the calls. Setup and Destroy build and tear down every device object, textures
 * included; Setup makes a new context when Destroy has deleted it.
 */
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/math/Transform.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/texture/TextureSize.h"
#include "engine/renderer/ScreenOpenGL.h"
#include "engine/renderer/TextureOpenGL.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

namespace {

struct GLVersion
{
    // A part the text does not supply keeps 0.
    int major = 0, minor = 0, release = 0;

    bool At_Least(int wanted_major, int wanted_minor) const
    {
        // Compares major first, then minor; for example 2.0 meets 1.3 because 2 > 1, while 1.2
        // does not because 2 < 3.
        return major > wanted_major || (major == wanted_major && minor >= wanted_minor);
    }
};

// "4.5 (Compatibility Profile) Mesa 22.3.6" -> 4.5.0; what does not parse
// stays 0.
GLVersion Parse_Version(const char* text)
{
    GLVersion version;
    if (!text)
        return version;
    const char* end = text + std::strlen(text);
    int* parts[] = {&version.major, &version.minor, &version.release};
    const char* at = text;
    for (int* part : parts) {
        // from_chars stores the number before the check below, so the last part read is kept even
        // when the break follows it.
        auto result = std::from_chars(at, end, *part);
        // Stops at the first part not followed by a dot: "4.5 (Compatibility…" reads 4, then 5,
        // then stops at the space, giving 4.5.0; "1.2.3" stops at the end with 3 stored.
        if (result.ec != std::errc() || result.ptr == end || *result.ptr != '.')
            break;
        at = result.ptr + 1;
    }
    return version;
}

const char* Text_Or_Unknown(const GLubyte* text)
{
    return text ? reinterpret_cast<const char*>(text) : "Unknown";
}

const char* Yes_No(bool value)
{
    return value ? "Yes" : "No";
}

// A batch this large is sent at once, so a frame that never changes state
// cannot grow it without bound.
constexpr size_t kBatchVertexLimit = 1 << 16;

} // namespace

ScreenOpenGL::ScreenOpenGL(const ScreenSettings& settings) : ScreenWindow(settings)
{
    Log::Get().Print("ScreenOpenGL::ScreenOpenGL\n");
    // The context must exist before Load, because entry points are looked up through it.
    // Read_Capabilities must run before Setup, because Create_Frame uses mClampMode and the
    // framebuffer entry points.
    Create_GL_Context();
    mGL.Load([this](const char* name) { return Get_GL_Proc_Address(name); });
    Read_Capabilities();
    Setup();
}

ScreenOpenGL::~ScreenOpenGL()
{
    // A texture outliving the screen keeps its pixels in memory.
    if (Has_GL_Context())
        for (Texture* texture : Get_Textures())
            texture->Save_Device_Pixels();
    // Saving must come first, because Destroy releases every device texture and deletes the
    // context the pixels are read from.
    Destroy();
}

void ScreenOpenGL::Read_Capabilities()
{
    Log& log = Log::Get();
    const char* version_text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // A null version string parses as 0.0, which leaves GL_CLAMP, no mipmaps and no compression.
    const GLVersion version = Parse_Version(version_text);
    log.Printf(" > OpenGL version: %s\n", version_text ? version_text : "Unknown");
    log.Printf(" > OpenGL vendor: %s\n", Text_Or_Unknown(glGetString(GL_VENDOR)));
    log.Printf(" > OpenGL renderer: %s\n", Text_Or_Unknown(glGetString(GL_RENDERER)));

    const bool edge_clamp = version.At_Least(1, 2);
    mClampMode = edge_clamp ? GL_CLAMP_TO_EDGE : GL_CLAMP;
    const bool mipmapping = version.At_Least(1, 3);
    // Compression needs all three: OpenGL 1.3, the S3TC extension, and both compressed upload
    // entry points loaded.
    const bool compression = version.At_Least(1, 3) && Is_GL_Extension_Supported("GL_EXT_texture_compression_s3tc") &&
                             mGL.Has_Compressed_Upload();
    // These option values are set here; Create_Texture reads only mMipmapsSupported and
    // mCompressionSupported when it limits a texture.
    mMipMapping.value = mipmapping;
    mTrilinearFilter.value = true;
    mLinearFilter.value = true;
    mAntiLag.value = true;
    mTextureCompression.value = compression;
    mMipmapsSupported = mipmapping;
    mCompressionSupported = compression;

    GLint max_size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
    // A driver reporting no limit gets 256 as the largest texture side.
    if (max_size <= 0)
        max_size = 256;
    // Textures are square here, so any proportion up to the size fits.
    Set_Texture_Limits(max_size, max_size, max_size);

    log.Printf(" > Clamp parameter detected: %s\n", edge_clamp ? "GL_CLAMP_TO_EDGE" : "GL_CLAMP");
    log.Printf(" > Mipmapping detected: %s\n", Yes_No(mipmapping));
    log.Printf(" > Texture compression detected: %s\n", Yes_No(compression));
    log.Printf(" > Max texture size: %d x %d\n", max_size, max_size);
}

void ScreenOpenGL::Setup()
{
    Log::Get().Print("ScreenOpenGL Setup\n");
    // A depth of 0 means none was given, so 32 bits per pixel is used.
    if (mBpp == 0)
        mBpp = 32;
    Apply_Window_Mode();
    if (!Has_GL_Context()) {
        Create_GL_Context();
        mGL.Load([this](const char* name) { return Get_GL_Proc_Address(name); });
    }
    // Once the context is in place, the order matters. Create_Frame must run before
    // Reset_Render_State, which binds mFramebuffer. Reset_Render_State must run before the texture
    // uploads, because it sets byte unpack alignment that RGB rows need.
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    Apply_Vertical_Sync();
    Create_Frame();
    Reset_Render_State();
    for (Texture* texture : Get_Textures())
        texture->Create_Device_Texture();
    Show_Window();
}

void ScreenOpenGL::Destroy()
{
    if (!Has_GL_Context())
        return;
    // Whatever was batched belongs to a frame that will not be shown.
    mBatch.Clear();
    if (mFrameFence && mGL.Has_Sync())
        mGL.DeleteSync(mFrameFence);
    mFrameFence = nullptr;
    for (Texture* texture : Get_Textures())
        texture->Release_Device_Texture();
    Release_Frame();
    Delete_GL_Context();
    // The device state is forgotten along with the context, so the next Setup starts from the
    // defaults that Reset_Render_State sets.
    mDeviceState = {};
    mBatchState = {};
    mBoundTexture = 0;
}

void ScreenOpenGL::Create_Frame()
{
    // Inside the constructor this exception reaches Create_Screen, which then tries the next
    // renderer.
    if (!mGL.Has_Framebuffers())
        throw Nimbo::Exception("OpenGL::Framebuffer objects are not supported by the driver");
    glGenTextures(1, &mFrameTexture);
    glBindTexture(GL_TEXTURE_2D, mFrameTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mClampMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mClampMode);
    // The frame is scaled later in Show_Frame_On_Window, which picks its own filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Get_Width(), Get_Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);

    mGL.GenFramebuffers(1, &mFramebuffer);
    mGL.BindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    mGL.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mFrameTexture, 0);
    // The framebuffer stays bound on return, so the clear below and all later drawing land in the
    // frame texture.
    const GLenum status = mGL.CheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw Nimbo::Exception("OpenGL::Framebuffer incomplete: " + std::to_string(status));
    // A frame never drawn shows black, not whatever the memory held.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ScreenOpenGL::Release_Frame()
{
    if (mFramebuffer) {
        // The default framebuffer is bound before the delete, and the handles are zeroed, so a
        // second call does nothing.
        mGL.BindFramebuffer(GL_FRAMEBUFFER, 0);
        mGL.DeleteFramebuffers(1, &mFramebuffer);
        mFramebuffer = 0;
    }
    if (mFrameTexture) {
        glDeleteTextures(1, &mFrameTexture);
        mFrameTexture = 0;
    }
}

void ScreenOpenGL::Reset_Render_State()
{
    mGL.BindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glBindTexture(GL_TEXTURE_2D, 0);
    mBoundTexture = 0;
    // The tracked state is reset to match the disabled blending and texturing and the alpha blend
    // function set above, so that Apply_State's change checks start out true.
    mDeviceState = {};
    mBatchState = {};
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    mViewX = mViewY = mViewOffsetX = mViewOffsetY = 0;
    mViewWidth = Get_Width();
    mViewHeight = Get_Height();
    mViewRestricted = false;
    Apply_Viewport();
}

void ScreenOpenGL::Apply_Viewport()
{
    // The frame's rows run bottom-up in OpenGL; the game's top-down.
    const int bottom = Get_Height() - mViewY - mViewHeight;
    glViewport(mViewX, bottom, mViewWidth, mViewHeight);
    if (mViewRestricted) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(mViewX, bottom, mViewWidth, mViewHeight);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // An empty viewport draws nothing (the scissor sees to it) but still
    // needs a valid projection.
    glOrtho(mViewOffsetX, mViewOffsetX + std::max(mViewWidth, 1), mViewOffsetY + std::max(mViewHeight, 1),
            mViewOffsetY, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
}

void ScreenOpenGL::Apply_Vertical_Sync()
{
    // Without a context there is nothing to set. A refusal from the driver is only logged.
    if (Has_GL_Context() && !Set_Swap_Interval(Get_Vertical_Sync() ? 1 : 0))
        Log::Get().Print("ScreenOpenGL: the driver cannot change the swap interval\n");
}

bool ScreenOpenGL::Begin_Frame()
{
    // Nothing is drawn while the window is minimised, or while it is fullscreen without focus.
    if (mIsIconic || (Get_FullScreen() && !mHasFocus))
        return false;
    return Has_GL_Context();
}

void ScreenOpenGL::End_Frame()
{
    Flush();
}

void ScreenOpenGL::Finish()
{
    if (Has_GL_Context())
        glFinish();
}

void ScreenOpenGL::Present()
{
    if (!Has_GL_Context())
        return;
    // The order matters: flush into the frame, copy the frame to the window, swap, then fence. The
    // wait below gives the previous frame's fence at most 1,000,000,000 ns (one second).
    Flush();
    Show_Frame_On_Window();
    Swap_Buffers();
    if (mGL.Has_Sync()) {
        if (mFrameFence) {
            // Bounded: a lost device must not hang the game.
            mGL.ClientWaitSync(mFrameFence, GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64(1000000000));
            mGL.DeleteSync(mFrameFence);
        }
        // This fence marks the commands up to this swap, and the next Present waits on it.
        mFrameFence = mGL.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }
    mStatistics.Count_Frame();
}

void ScreenOpenGL::Show_Frame_On_Window()
{
    const Vector2i size = Get_Drawable_Size();
    const Box2i box = Get_Frame_Letterbox();
    mGL.BindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // The whole drawable is cleared first, so the area outside the letterbox shows black.
    glClear(GL_COLOR_BUFFER_BIT);
    if (box.x2 > box.x1 && box.y2 > box.y1) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, size.x, size.y, 0, -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        // Binding through Apply_State keeps mDeviceState and mBoundTexture true, and the filter
        // calls below then act on the frame texture. Example: a 320x240 frame in a 960x720 box
        // divides evenly (3x), so it gets GL_NEAREST; in a 1000x750 box it gets GL_LINEAR.
        Apply_State({mFrameTexture, false, false});
        // A whole-number scale keeps the pixels sharp; any other is smoothed.
        const bool whole = (box.x2 - box.x1) % Get_Width() == 0 && (box.y2 - box.y1) % Get_Height() == 0;
        const GLint filter = whole ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        const float x1 = static_cast<float>(box.x1), y1 = static_cast<float>(box.y1);
        const float x2 = static_cast<float>(box.x2), y2 = static_cast<float>(box.y2);
        // The frame texture's first row is the frame's bottom.
        const PrimitiveBatch::Vertex quad[4] = {
            {x1, y1, 0.0f, 1.0f, {255, 255, 255, 255}},
            {x2, y1, 1.0f, 1.0f, {255, 255, 255, 255}},
            {x2, y2, 1.0f, 0.0f, {255, 255, 255, 255}},
            {x1, y2, 0.0f, 0.0f, {255, 255, 255, 255}},
        };
        glVertexPointer(2, GL_FLOAT, sizeof(PrimitiveBatch::Vertex), &quad[0].x);
        glTexCoordPointer(2, GL_FLOAT, sizeof(PrimitiveBatch::Vertex), &quad[0].u);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(PrimitiveBatch::Vertex), quad[0].color);
        glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
        // Texturing is turned off again so the tracked state matches the device before the frame
        // is rebound.
        Apply_State({});
    }
    mGL.BindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    // This restores the game's viewport and projection, which were replaced above for the window.
    Apply_Viewport();
}

void ScreenOpenGL::Set_ViewPort(int x, int y, int w, int h, int offset_x, int offset_y)
{
    // Vertices already batched were placed for the old projection, so they are drawn before it
    // changes. Negative sizes become 0, which the scissor then shows as nothing.
    Flush();
    mViewX = x;
    mViewY = y;
    mViewWidth = std::max(w, 0);
    mViewHeight = std::max(h, 0);
    mViewOffsetX = offset_x;
    mViewOffsetY = offset_y;
    mViewRestricted = true;
    // Without a context the values are only stored; Reset_Render_State in the next Setup replaces
    // them with the whole frame.
    if (Has_GL_Context())
        Apply_Viewport();
}

void ScreenOpenGL::Set_ViewPort()
{
    Flush();
    mViewX = mViewY = mViewOffsetX = mViewOffsetY = 0;
    mViewWidth = Get_Width();
    mViewHeight = Get_Height();
    mViewRestricted = false;
    if (Has_GL_Context())
        Apply_Viewport();
}

void ScreenOpenGL::Clear(const Color& color)
{
    Flush();
    if (!Has_GL_Context())
        return;
    // The scissor is lifted so the clear covers the whole frame even while a viewport is set, then
    // restored.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (mViewRestricted)
        glEnable(GL_SCISSOR_TEST);
}

void ScreenOpenGL::Draw_Line(float x1, float y1, float x2, float y2, const Color& color, bool additive)
{
    // Lines are drawn at once, not batched, so pending triangles go first to keep their order.
    Flush();
    if (!Has_GL_Context())
        return;
    // Through pixel centres, so that whole coordinates name pixels.
    const Vector2f ends[2] = {{x1 + 0.5f, y1 + 0.5f}, {x2 + 0.5f, y2 + 0.5f}};
    PrimitiveBatch::Vertex vertices[2];
    Color c = color;
    if (additive)
        c *= c.a;
    // Example: 0.5 gives 0.5 * 255 + 0.5 = 128 after truncation, and 1.2 is clamped to 1 and gives
    // 255.
    const auto bytes = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (int i = 0; i < 2; ++i)
        vertices[i] = {ends[i].x, ends[i].y, 0.0f, 0.0f, {bytes(c.r), bytes(c.g), bytes(c.b), bytes(c.a)}};
    // Blending follows the colour's alpha before scaling, or additive mode. Texture 0 turns
    // texturing off, so the texture coordinates go unused.
    Apply_State({0, additive || color.a < 1.0f, additive});
    glVertexPointer(2, GL_FLOAT, sizeof(PrimitiveBatch::Vertex), &vertices[0].x);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(PrimitiveBatch::Vertex), vertices[0].color);
    glTexCoordPointer(2, GL_FLOAT, sizeof(PrimitiveBatch::Vertex), &vertices[0].u);
    glDrawArrays(GL_LINES, 0, 2);
}

std::unique_ptr<Image> ScreenOpenGL::Get_Image()
{
    Flush();
    if (!Has_GL_Context())
        return nullptr;
    const int width = Get_Width();
    const int height = Get_Height();
    // Pack alignment is 1 from Reset_Render_State, so each read row is exactly width * 3 bytes.
    // The read comes from the bound frame framebuffer at the game's resolution.
    std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 3);
    glFinish();
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    auto image = std::make_unique<Image>();
    image->Init(width, height, 24);
    // OpenGL reads the bottom row first.
    for (int y = 0; y < height; ++y)
        std::memcpy(image->Get_Row(y), rows.data() + static_cast<size_t>(height - 1 - y) * width * 3,
                    static_cast<size_t>(width) * 3);
    return image;
}

void ScreenOpenGL::Draw_Primitive(const Transform& transform, const Vector2f* positions, const Color* colors,
                                  int vertex_count, const uint16_t* indices, int index_count, int primitive_type,
                                  bool additive)
{
    // A new texture or blend setting first flushes what was batched under the old one.
    Use_Batch_State({0, additive || transform.Is(Transform::TRANSPARENCY), additive});
    mBatch.Append(transform, positions, nullptr, colors, vertex_count, indices, index_count, primitive_type,
                  additive);
    // Example: once the batch holds 65,536 vertices, it is sent before more are added.
    if (mBatch.Get_Vertices().size() >= kBatchVertexLimit)
        Flush();
}

void ScreenOpenGL::Draw_Textured_Primitive(const Transform& transform, const Vector2f* positions,
                                           const Vector2f* texture_coordinates, const Color* colors,
                                           int vertex_count, const uint16_t* indices, int index_count,
                                           Texture* texture, int primitive_type, bool additive)
{
    // Only this screen's textures have a handle on this device.
    if (!texture || texture->Get_Screen() != this || vertex_count < 3 || !texture_coordinates)
        return;
    const GLuint handle = static_cast<TextureOpenGL*>(texture)->Get_Handle();
    // A texture with alpha turns blending on even when the transform has no transparency.
    Use_Batch_State({handle, additive || transform.Is(Transform::TRANSPARENCY) || texture->Has_Alpha(), additive});
    mBatch.Append(transform, positions, texture_coordinates, colors, vertex_count, indices, index_count,
                  primitive_type, additive);
    if (mBatch.Get_Vertices().size() >= kBatchVertexLimit)
        Flush();
}

std::unique_ptr<Texture> ScreenOpenGL::Create_Texture(int width, int height, int mipmap_levels, bool repeat,
                                                      bool compressed, bool alpha, int filter)
{
    if (width <= 0 || height <= 0)
        throw Nimbo::Exception("Texture size invalid: " + std::to_string(width) + " x " + std::to_string(height));
    const int side =
        static_cast<int>(TextureSize::Square_Side(static_cast<unsigned>(width), static_cast<unsigned>(height)));
    // A side of 0 from Square_Side, or one larger than the device allows, is refused.
    if (side <= 0 || side > Get_Max_Width_For_Texture())
        throw Nimbo::Exception("Texture too large: " + std::to_string(width) + " x " + std::to_string(height));
    // Mipmap levels are dropped when the device lacks mipmapping. Compression applies only when it
    // is both asked for and supported.
    return std::make_unique<TextureOpenGL>(*this, side, mMipmapsSupported ? mipmap_levels : 0, repeat,
                                           compressed && mCompressionSupported, alpha, filter);
}

void ScreenOpenGL::Bind_Texture_For_Change(GLuint texture)
{
    // Batched draws may sample the texture as it is now, so they are sent before the texture
    // changes.
    Flush();
    Bind_Texture(texture);
}

void ScreenOpenGL::Use_Batch_State(const BatchState& state)
{
    // An unchanged state keeps adding to the same batch; any change ends it.
    if (state == mBatchState)
        return;
    Flush();
    mBatchState = state;
}

void ScreenOpenGL::Flush()
{
    if (mBatch.Is_Empty())
        return;
    // Without a context the batched vertices are dropped, not kept.
    if (Has_GL_Context()) {
        Apply_State(mBatchState);
        const std::vector<PrimitiveBatch::Vertex>& vertices = mBatch.Get_Vertices();
        const std::vector<uint32_t>& indices = mBatch.Get_Indices();
        glVertexPointer(2, GL_FLOAT, sizeof(PrimitiveBatch::Vertex), &vertices[0].x);
        glTexCoordPointer(2, GL_FLOAT, sizeof(PrimitiveBatch::Vertex), &vertices[0].u);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(PrimitiveBatch::Vertex), vertices[0].color);
        // The whole batch goes out as one indexed triangle list with 32-bit indices.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
    }
    mBatch.Clear();
}

void ScreenOpenGL::Apply_State(const BatchState& state)
{
    // Only the settings that differ are sent. Example: going from {5, blend, alpha} to {0, blend,
    // additive} disables texturing, leaves blending on, and switches to GL_ONE, GL_ONE. Texture 5
    // stays bound while texturing is disabled.
    if (state.texture) {
        if (!mDeviceState.texture)
            glEnable(GL_TEXTURE_2D);
        Bind_Texture(state.texture);
    } else if (mDeviceState.texture) {
        glDisable(GL_TEXTURE_2D);
    }
    if (state.blend != mDeviceState.blend) {
        if (state.blend)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
    }
    if (state.additive != mDeviceState.additive) {
        if (state.additive)
            glBlendFunc(GL_ONE, GL_ONE);
        else
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    mDeviceState = state;
}

void ScreenOpenGL::Bind_Texture(GLuint texture)
{
    // The glBindTexture call is skipped when this handle is already bound, as recorded in
    // mBoundTexture.
    if (texture == mBoundTexture)
        return;
    glBindTexture(GL_TEXTURE_2D, texture);
    mBoundTexture = texture;
}
