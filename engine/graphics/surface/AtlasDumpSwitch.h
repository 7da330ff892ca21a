#pragma once

#include "engine/core/Service.h"
#include "engine/core/console/ConsoleVariable.h"

// "SurfaceAtlas::DumpBeforeDestroy": when on, every atlas saves its pages to
// the logs folder as it goes, numbered so that the dumps of one run never
// overwrite each other.
class S_AtlasDumpSwitch : public Service<S_AtlasDumpSwitch>
{
public:
    static void Solve_Dependencies();

    bool Is_On() const { return mDumpBeforeDestroy.value; }
    void Set(bool on) { mDumpBeforeDestroy.value = on; }
    // The next atlas's number: 0 for the first one dumped.
    int Take_Dump_Number() { return mDumpedAtlases++; }

private:
    friend class Service<S_AtlasDumpSwitch>;
    S_AtlasDumpSwitch() = default;
    ~S_AtlasDumpSwitch() = default;

    ConsoleVariable<bool> mDumpBeforeDestroy{u"SurfaceAtlas::DumpBeforeDestroy", false};
    int mDumpedAtlases = 0;
};
