#pragma once

#include "engine/graphics/screen/Texture.h"

#include <GL/gl.h>


class ScreenOpenGL;

// A texture of the OpenGL renderer: square, a power of two on each side,
// RGBA or RGB with 8 bits per channel, or S3TC-compressed (DXT5 with alpha,
// DXT1 without) from blocks the engine encodes itself.
class TextureOpenGL : public Texture
{
public:
    // Creates the device texture at once.
    TextureOpenGL(ScreenOpenGL& screen, int side, int mipmap_levels, bool repeat, bool compressed, bool alpha,
                  int filter);
    ~TextureOpenGL() override;

    void Create_Device_Texture() override;
    void Release_Device_Texture() override;

    // 0 while there is no device texture.
    GLuint Get_Handle() const { return mHandle; }

protected:
    void Upload_Rectangle(int level, const Box2i& rectangle) override;
    void Upload_Pixels(const Image& picture, const Box2i& part, int x, int y) override;
    bool Read_Device_Pixels(Image& level0) const override;

private:
    ScreenOpenGL* Get_Owner() const;
    void Set_Sampling() const;
    // Level 0 of a texture without a memory copy: transparent black.
    void Create_Cleared_Level() const;

    GLuint mHandle = 0;
};
