// Frames per second of blended 64 x 64 sprites from one atlas page on the
// 800 x 600 frame: through the engine's surfaces (Surface::Draw of a picture
// packed in an atlas) against raw OpenGL client arrays sent in a
// single call. Every frame ends with glFinish, so the time includes the
// rasteriser's work (software GL on machines without a GPU). The last line
// gives both rates and their ratio for 100 and 1000 sprites.

#include "engine/core/math/Transform.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/graphics/screen/Texture.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/graphics/surface/SurfaceAtlas.h"
#include "engine/platform/Platform.h"
#include "engine/renderer/ScreenFactory.h"
#include "engine/renderer/TextureOpenGL.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kSprite = 64;
constexpr int kPage = 512;

struct Scene
{
    std::unique_ptr<Screen> screen;
    std::unique_ptr<Texture> page;   // the raw path's texture
    std::unique_ptr<SurfaceAtlas> atlas; // the engine path's
    Surface* sprite = nullptr;
    std::vector<Vector2f> positions; // top-left corner of each sprite
};

Scene& The_Scene()
{
    static Scene scene;
    return scene;
}

// A soft disc: opaque in the middle, fading out to transparent corners, so
// that every pixel of the sprite is blended.
void Paint_Sprite(Overlay& page)
{
    for (int y = 0; y < kSprite; ++y)
        for (int x = 0; x < kSprite; ++x) {
            const float dx = (x + 0.5f) / kSprite - 0.5f, dy = (y + 0.5f) / kSprite - 0.5f;
            const float alpha = std::fmax(0.0f, 1.0f - 2.0f * std::sqrt(dx * dx + dy * dy));
            page.Put_Pixel(x, y, Color(0.9f, 0.6f * (x % 8 < 4), 0.3f, alpha));
        }
}

bool Open_Scene()
{
    Scene& scene = The_Scene();
    ScreenSettings settings;
    settings.title = u"Sprites";
    settings.renderer = RENDERER_OPENGL;
    settings.vsync = false;
    scene.screen = Create_Screen(settings);
    if (!scene.screen)
        return false;
    scene.page = scene.screen->Create_Texture(kPage, kPage, 0, false, false, true, 1);
    Paint_Sprite(scene.page->Get_Image());
    scene.page->Update(Box2i(0, 0, kPage, kPage));
    Image sprite(kSprite, kSprite, 32);
    Paint_Sprite(sprite);
    scene.atlas = std::make_unique<SurfaceAtlas>(scene.screen.get(), kPage, kPage, true, 0, false, 1);
    const Box2i whole(0, 0, kSprite, kSprite);
    scene.sprite = &scene.atlas->Add_Image(sprite, whole, whole, 0);
    scene.atlas->Commit();
    // The same spread for every run: a fixed linear congruential sequence.
    uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) % static_cast<uint32_t>(range));
    };
    for (int i = 0; i < 1000; ++i)
        scene.positions.emplace_back(next(800 - kSprite), next(600 - kSprite));
    return true;
}

const Vector2f kCorners[4] = {{0, 0}, {kSprite, 0}, {kSprite, kSprite}, {0, kSprite}};
constexpr float kTexel = static_cast<float>(kSprite) / kPage;
const Vector2f kTexels[4] = {{0, 0}, {kTexel, 0}, {kTexel, kTexel}, {0, kTexel}};

void Draw_Engine_Frame(int count)
{
    Scene& scene = The_Scene();
    Screen& screen = *scene.screen;
    screen.Clear(Color(0.2f, 0.3f, 0.2f, 1.0f));
    for (int i = 0; i < count; ++i)
        scene.sprite->Draw(scene.positions[i].x, scene.positions[i].y, false, false, 1.0f);
    screen.End_Frame();
    glFinish();
}

// The best the hardware interface allows: the sprites' vertices prepared
// once and sent in one call.
class RawSprites
{
public:
    explicit RawSprites(int count)
    {
        const Scene& scene = The_Scene();
        for (int i = 0; i < count; ++i) {
            const GLuint base = static_cast<GLuint>(mVertices.size());
            for (int corner = 0; corner < 4; ++corner)
                mVertices.push_back({scene.positions[i].x + kCorners[corner].x,
                                     scene.positions[i].y + kCorners[corner].y, kTexels[corner].x,
                                     kTexels[corner].y});
            for (GLuint index : {0u, 1u, 2u, 0u, 2u, 3u})
                mIndices.push_back(base + index);
        }
    }

    void Draw_Frame()
    {
        Scene& scene = The_Scene();
        // The frame buffer is the engine's, still bound; the state is the
        // one the engine sets for these sprites.
        glClearColor(0.2f, 0.3f, 0.2f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, static_cast<TextureOpenGL*>(scene.page.get())->Get_Handle());
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisableClientState(GL_COLOR_ARRAY);
        glColor4f(1, 1, 1, 1);
        glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &mVertices[0].x);
        glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &mVertices[0].u);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mIndices.size()), GL_UNSIGNED_INT, mIndices.data());
        glFinish();
        // Back to what the engine keeps enabled.
        glEnableClientState(GL_COLOR_ARRAY);
    }

private:
    struct Vertex
    {
        float x, y, u, v;
    };
    std::vector<Vertex> mVertices;
    std::vector<GLuint> mIndices;
};

template <class Draw>
double Frames_Per_Second(int frames, Draw draw)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        draw();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    return frames / seconds.count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Result
{
    double engine_fps, raw_fps, ratio;
};

// The two ways take turns in short rounds, so that a busy machine slows
// both alike; each figure is the median over the rounds.
Result Measure(int count, int rounds, int frames_per_round)
{
    RawSprites raw(count);
    Draw_Engine_Frame(count); // warm-up: shaders, caches
    raw.Draw_Frame();
    std::vector<double> engine_fps, raw_fps, ratios;
    for (int round = 0; round < rounds; ++round) {
        const bool engine_first = round % 2 == 0;
        double engine = 0, plain = 0;
        if (engine_first)
            engine = Frames_Per_Second(frames_per_round, [count] { Draw_Engine_Frame(count); });
        plain = Frames_Per_Second(frames_per_round, [&raw] { raw.Draw_Frame(); });
        if (!engine_first)
            engine = Frames_Per_Second(frames_per_round, [count] { Draw_Engine_Frame(count); });
        engine_fps.push_back(engine);
        raw_fps.push_back(plain);
        ratios.push_back(engine / plain);
    }
    return {Median(engine_fps), Median(raw_fps), Median(ratios)};
}

} // namespace

int main()
{
    // Headless unless told otherwise, and nothing written to the player's folders.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "farhops-bench-sprites";
    std::filesystem::create_directories(home);
    Platform::Set_Home_Override(home.string() + "/");

    if (!Open_Scene()) {
        std::fprintf(stderr, "sprites: no OpenGL screen (see %s/system.log)\n", home.c_str());
        return 1;
    }
    std::printf("%-8s %12s %12s %8s\n", "sprites", "engine fps", "raw fps", "ratio");
    std::string summary;
    for (const auto& [count, rounds, frames] : {std::tuple{100, 15, 10}, std::tuple{1000, 9, 3}}) {
        const Result result = Measure(count, rounds, frames);
        std::printf("%-8d %12.1f %12.1f %8.3f\n", count, result.engine_fps, result.raw_fps, result.ratio);
        char pairs[200];
        std::snprintf(pairs, sizeof pairs, "%sfps_engine_%d=%.1f fps_raw_%d=%.1f ratio_%d=%.3f",
                      summary.empty() ? "" : " ", count, result.engine_fps, count, result.raw_fps, count,
                      result.ratio);
        summary += pairs;
    }
    std::printf("%s\n", summary.c_str());
    The_Scene().page.reset();
    The_Scene().screen.reset();
    return 0;
}
