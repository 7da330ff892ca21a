#pragma once

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/object/Object.h"

// An object with a depth. The airport sorts its level layer by z, ascending,
// so that things lower on the field are drawn over the things behind them.
class ZObject : public Object
{
public:
    float Get_Z() const { return mZ; }
    void Set_Z(float z) { mZ = z; }

    void Serialize(Archive& archive) override
    {
        Object::Serialize(archive);
        archive & mZ;
        // The depth orders what is drawn: a NaN would break the sort.
        if (archive.Is_Loading())
            ArchiveChecks::Check_Finite(Get_Class_Name(), {{"depth", mZ}});
    }

protected:
    ZObject() = default;
    ZObject(const ZObject&) = default;
    ZObject& operator=(const ZObject&) = default;

private:
    float mZ = 0.0f;
};
