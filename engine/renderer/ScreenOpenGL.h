#pragma once

#include "engine/graphics/screen/PrimitiveBatch.h"
#include "engine/platform/ScreenWindow.h"
#include "engine/renderer/GLFunctions.h"

class TextureOpenGL;

// The OpenGL renderer: OpenGL 1.x fixed function (client vertex arrays,
// texture environment modulation) through the window's context, with the
// frame in a framebuffer object that Present shows scaled on the window.
// Draw calls pile up in one batch that is sent when the texture or the
// blending changes and at End_Frame, Clear, Draw_Line, Set_ViewPort and
// Get_Image.
class ScreenOpenGL : public ScreenWindow
{
public:
    // Creates the context, reads the device's abilities and runs Setup.
    // Throws Nimbo::Exception when the window or the device cannot start.
    explicit ScreenOpenGL(const ScreenSettings& settings);
    ~ScreenOpenGL() override;

    void Destroy() override;
    void Setup() override;
    void Present() override;
    void Finish() override;
    bool Begin_Frame() override;
    void End_Frame() override;
    void Set_ViewPort(int x, int y, int w, int h, int offset_x, int offset_y) override;
    void Set_ViewPort() override;
    void Clear(const Color& color) override;
    void Draw_Line(float x1, float y1, float x2, float y2, const Color& color, bool additive) override;
    std::unique_ptr<Image> Get_Image() override;
    void Draw_Primitive(const Transform& transform, const Vector2f* positions, const Color* colors, int vertex_count,
                        const uint16_t* indices, int index_count, int primitive_type, bool additive) override;
    void Draw_Textured_Primitive(const Transform& transform, const Vector2f* positions,
                                 const Vector2f* texture_coordinates, const Color* colors, int vertex_count,
                                 const uint16_t* indices, int index_count, Texture* texture, int primitive_type,
                                 bool additive) override;
    std::unique_ptr<Texture> Create_Texture(int width, int height, int mipmap_levels, bool repeat, bool compressed,
                                            bool alpha, int filter) override;

    // For the textures: the entry points, the clamp mode, and binding a
    // texture to change it (0: none) once everything batched before, which
    // may show it as it was, has been drawn.
    const GLFunctions& Get_GL() const { return mGL; }
    GLenum Get_Clamp_Mode() const { return mClampMode; }
    void Bind_Texture_For_Change(GLuint texture);

protected:
    void Apply_Vertical_Sync() override;

private:
    struct BatchState
    {
        GLuint texture = 0;
        bool blend = false;
        bool additive = false;
        bool operator==(const BatchState&) const = default;
    };

    void Read_Capabilities();
    void Create_Frame();
    void Release_Frame();
    // Blending off, texturing off, white, the frame bound, the whole frame
    // as viewport.
    void Reset_Render_State();
    void Use_Batch_State(const BatchState& state);
    void Flush();
    void Apply_State(const BatchState& state);
    void Bind_Texture(GLuint texture);
    void Apply_Viewport();
    void Show_Frame_On_Window();

    GLFunctions mGL;
    GLenum mClampMode = GL_CLAMP_TO_EDGE;
    bool mMipmapsSupported = false;
    bool mCompressionSupported = false;
    // Marks the end of the last frame presented: the next Present waits
    // for it, so that no more than one frame is queued behind the one being
    // drawn. A software renderer would otherwise take frames as fast as the
    // game makes them and hold the memory of every one it has not drawn.
    GLsync mFrameFence = nullptr;
    GLuint mFrameTexture = 0;
    GLuint mFramebuffer = 0;

    PrimitiveBatch mBatch;
    BatchState mBatchState;
    // What the device is set to, so that only changes are sent.
    BatchState mDeviceState;
    GLuint mBoundTexture = 0;

    // The viewport in frame pixels and the world point at its top-left.
    int mViewX = 0, mViewY = 0, mViewWidth = 0, mViewHeight = 0;
    int mViewOffsetX = 0, mViewOffsetY = 0;
    bool mViewRestricted = false;
};
