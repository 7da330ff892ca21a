// How long a frame's update and draw of the root scene take as the number of
// objects grows (a busy level holds a few thousand).

#include "engine/core/object/ObjectContainer.h"
#include "support/SummaryReporter.h"

#include <memory>

namespace {

class Blinker : public Object
{
public:
    const char* Get_Class_Name() const override { return "Blinker"; }
    bool Update(float seconds) override
    {
        mTime += seconds;
        return true;
    }
    void Draw() override { benchmark::DoNotOptimize(mTime); }

private:
    float mTime = 0;
};

ObjectContainer& Scene(int64_t count)
{
    static ObjectContainer scene;
    while (static_cast<int64_t>(scene.Get_Count()) < count)
        scene.Push_Back(std::make_unique<Blinker>());
    while (static_cast<int64_t>(scene.Get_Count()) > count) {
        scene.Clear();
    }
    return scene;
}

void BM_Update(benchmark::State& state)
{
    ObjectContainer& scene = Scene(state.range(0));
    for (auto _ : state)
        scene.Update(0.01f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Update)->Arg(1000)->Arg(10000);

void BM_Draw(benchmark::State& state)
{
    ObjectContainer& scene = Scene(state.range(0));
    for (auto _ : state)
        scene.Draw();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Draw)->Arg(1000)->Arg(10000);

} // namespace

int main(int argc, char** argv)
{
    return Run_Benchmarks_With_Summary(argc, argv);
}
