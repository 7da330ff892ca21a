#pragma once

#include "engine/core/resource/Resource.h"

class Sample;

// A sound effect or a tune, held in memory or streamed, made by the mixer of
// the screen that owns the group.
class SampleResource : public Resource
{
public:
    SampleResource(std::string path, bool streamed) : Resource(SAMPLE_RESOURCE, std::move(path)), mStreamed(streamed) {}

    // Without a mixer (no screen) the payload stays null and that is logged.
    // A held sample that cannot be decoded stops the load with its error.
    void Load(ResourceGroup& group) override;
    // Hands the sample back to the mixer, which frees it once no line plays it.
    void Unload(ResourceGroup&) override;
    bool Is_Loaded() const override { return mSample != nullptr; }

    Sample* Get_Sample() const { return mSample; }
    bool Is_Streamed() const { return mStreamed; }

private:
    bool mStreamed;
    Sample* mSample = nullptr;
};
