/*
 * Keeps a square texture's pixels on the OpenGL device. Creation uploads every level from the
 * texture's memory copy, or clears a single level when there is none. Partial updates go through
 * Upload_Pixels and Upload_Rectangle, and Read_Device_Pixels reads level 0 back. Every bind goes
 * through the owning screen's Bind_Texture_For_Change, so batched draws are flushed before the
 * texture changes and the screen's record of the bound texture stays true. Compressed levels are
 * encoded to DXT blocks by DxtEncoder before upload.
 */
#include "engine/core/Log.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/texture/DxtEncoder.h"
#include "engine/renderer/ScreenOpenGL.h"
#include "engine/renderer/TextureOpenGL.h"

#include <algorithm>
#include <vector>

namespace {

GLenum Compressed_Format(bool alpha)
{
    return alpha ? GL_COMPRESSED_RGBA_S3TC_DXT5_EXT : GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
}

GLenum Pixel_Format(bool alpha)
{
    return alpha ? GL_RGBA : GL_RGB;
}

// Rows of the memory copy are `pitch` bytes apart; OpenGL wants pixels.
void Set_Row_Length(const Image& image)
{
    // The row length is given in pixels; example: a 768-byte pitch at 24 bits per pixel gives 256
    // pixels.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(image.Get_Pitch() / (image.Get_Bpp() / 8)));
}

} // namespace

TextureOpenGL::TextureOpenGL(ScreenOpenGL& screen, int side, int mipmap_levels, bool repeat, bool compressed,
                             bool alpha, int filter)
    : Texture(screen, side, side, mipmap_levels, repeat, compressed, alpha, filter)
{
    // Uploading happens at once; the screen's Setup calls Create_Device_Texture again after a
    // Destroy.
    Create_Device_Texture();
}

TextureOpenGL::~TextureOpenGL()
{
    Release_Device_Texture();
}

ScreenOpenGL* TextureOpenGL::Get_Owner() const
{
    // Only the OpenGL renderer makes these textures.
    return static_cast<ScreenOpenGL*>(Get_Screen());
}

void TextureOpenGL::Create_Device_Texture()
{
    ScreenOpenGL* screen = Get_Owner();
    // An existing handle returns early, so repeated calls never create a second device texture.
    if (!screen || mHandle)
        return;
    glGenTextures(1, &mHandle);
    screen->Bind_Texture_For_Change(mHandle);
    Set_Sampling();
    if (!Has_Memory_Copy()) {
        Create_Cleared_Level();
        return;
    }
    // The bound is inclusive: Get_Mipmap_Levels() of 2 uploads three images, levels 0, 1 and 2.
    for (int level = 0; level <= Get_Mipmap_Levels(); ++level) {
        const Image& image = Get_Memory_Level(level);
        const GLsizei width = static_cast<GLsizei>(image.Get_Width());
        const GLsizei height = static_cast<GLsizei>(image.Get_Height());
        if (Is_Compressed()) {
            const std::vector<uint8_t> blocks =
                DxtEncoder::Encode_Rectangle(image, Box2i(0, 0, width, height), Has_Alpha());
            // Only this call's error counts. Bounded: a broken driver might
            // never answer "no error".
            for (int stale = 0; stale < 16 && glGetError() != GL_NO_ERROR; ++stale) {
            }
            screen->Get_GL().CompressedTexImage2D(GL_TEXTURE_2D, level, Compressed_Format(Has_Alpha()), width,
                                                  height, 0, static_cast<GLsizei>(blocks.size()), blocks.data());
            if (const GLenum error = glGetError(); error != GL_NO_ERROR)
                Log::Get().Printf("GL Error on compressed glTexImage2D: %d\n", static_cast<int>(error));
        } else {
            Set_Row_Length(image);
            glTexImage2D(GL_TEXTURE_2D, level, Has_Alpha() ? GL_RGBA8 : GL_RGB8, width, height, 0,
                         Pixel_Format(Has_Alpha()), GL_UNSIGNED_BYTE, image.Get_Pixels());
            // The row length is reset so that later uploads elsewhere read tightly packed rows.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        }
    }
}

void TextureOpenGL::Create_Cleared_Level() const
{
    // Only plain textures go without a memory copy: one level, uncompressed.
    const GLsizei width = static_cast<GLsizei>(Get_Width());
    const GLsizei height = static_cast<GLsizei>(Get_Height());
    glTexImage2D(GL_TEXTURE_2D, 0, Has_Alpha() ? GL_RGBA8 : GL_RGB8, width, height, 0, Pixel_Format(Has_Alpha()),
                 GL_UNSIGNED_BYTE, nullptr);
    // New storage is undefined: clear it a band of rows at a time.
    const int bytes = Has_Alpha() ? 4 : 3;
    // Example: width 512 with alpha gives 2048 bytes per row, so each band is 262144 / 2048 = 128
    // rows, and a height of 1024 takes eight calls. The max with 1 keeps the band at least one row
    // wide for very wide textures.
    const int band = std::max(1, std::min(height, (256 * 1024) / (width * bytes)));
    const std::vector<uint8_t> zeros(static_cast<size_t>(width) * bytes * band, 0);
    for (int y = 0; y < height; y += band)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, std::min(band, height - y), Pixel_Format(Has_Alpha()),
                        GL_UNSIGNED_BYTE, zeros.data());
}

void TextureOpenGL::Upload_Pixels(const Image& picture, const Box2i& part, int x, int y)
{
    ScreenOpenGL* screen = Get_Owner();
    // An empty part, or a texture without a device copy, uploads nothing.
    if (!screen || !mHandle || part.x1 >= part.x2 || part.y1 >= part.y2)
        return;
    screen->Bind_Texture_For_Change(mHandle);
    Set_Row_Length(picture);
    // The source starts at the part's top-left pixel; example: x1 = 10 at 32 bits per pixel starts
    // 40 bytes into the row.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.x2 - part.x1, part.y2 - part.y1, Pixel_Format(Has_Alpha()),
                    GL_UNSIGNED_BYTE,
                    picture.Get_Row(part.y1) + static_cast<size_t>(part.x1) * (picture.Get_Bpp() / 8));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

bool TextureOpenGL::Read_Device_Pixels(Image& level0) const
{
    ScreenOpenGL* screen = Get_Owner();
    if (!screen || !mHandle)
        return false;
    screen->Bind_Texture_For_Change(mHandle);
    // Rows are written pitch apart, in pixels, as in Set_Row_Length; false means there is no
    // device texture to read.
    glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(level0.Get_Pitch() / (level0.Get_Bpp() / 8)));
    glGetTexImage(GL_TEXTURE_2D, 0, Pixel_Format(Has_Alpha()), GL_UNSIGNED_BYTE, level0.Get_Pixels());
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    return true;
}

void TextureOpenGL::Release_Device_Texture()
{
    if (!mHandle)
        return;
    // Without an owning screen the handle is only forgotten.
    if (ScreenOpenGL* screen = Get_Owner()) {
        screen->Bind_Texture_For_Change(0);
        glDeleteTextures(1, &mHandle);
    }
    mHandle = 0;
}

void TextureOpenGL::Set_Sampling() const
{
    const GLint wrap = Is_Repeat() ? GL_REPEAT : static_cast<GLint>(Get_Owner()->Get_Clamp_Mode());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    GLint magnify = GL_LINEAR;
    GLint minify = GL_LINEAR;
    // Filter 0 gives nearest sampling. With mipmaps, filter 2 blends between levels and any other
    // filter takes the nearest level.
    if (Get_Filter() == 0)
        magnify = minify = GL_NEAREST;
    else if (Get_Mipmap_Levels() > 0)
        minify = Get_Filter() == 2 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // The maximum level is set to the last uploaded level, so OpenGL never samples a level that
    // was never filled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, Get_Mipmap_Levels());
}

void TextureOpenGL::Upload_Rectangle(int level, const Box2i& rectangle)
{
    ScreenOpenGL* screen = Get_Owner();
    if (!screen || !mHandle)
        return;
    const Image& image = Get_Memory_Level(level);
    const int width = static_cast<int>(image.Get_Width());
    const int height = static_cast<int>(image.Get_Height());
    // The rectangle is clipped to the level; example: on a 64x64 level, (-4, 60, 20, 80) becomes
    // (0, 60, 20, 64).
    Box2i area(std::max(rectangle.x1, 0), std::max(rectangle.y1, 0), std::min(rectangle.x2, width),
               std::min(rectangle.y2, height));
    if (area.x1 >= area.x2 || area.y1 >= area.y2)
        return;
    screen->Bind_Texture_For_Change(mHandle);
    if (Is_Compressed()) {
        // Whole blocks only; a block may reach past the edge of a small level.
        const Box2i blocks_area = DxtEncoder::Widen_To_Blocks(area);
        // Whatever Widen_To_Blocks returns is clipped to the level again before encoding.
        area = Box2i(blocks_area.x1, blocks_area.y1, std::min(blocks_area.x2, width), std::min(blocks_area.y2, height));
        const std::vector<uint8_t> blocks = DxtEncoder::Encode_Rectangle(image, area, Has_Alpha());
        screen->Get_GL().CompressedTexSubImage2D(GL_TEXTURE_2D, level, area.x1, area.y1, area.x2 - area.x1,
                                                 area.y2 - area.y1, Compressed_Format(Has_Alpha()),
                                                 static_cast<GLsizei>(blocks.size()), blocks.data());
        return;
    }
    Set_Row_Length(image);
    glTexSubImage2D(GL_TEXTURE_2D, level, area.x1, area.y1, area.x2 - area.x1, area.y2 - area.y1,
                    Pixel_Format(Has_Alpha()), GL_UNSIGNED_BYTE,
                    image.Get_Row(area.y1) + static_cast<size_t>(area.x1) * (image.Get_Bpp() / 8));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}
