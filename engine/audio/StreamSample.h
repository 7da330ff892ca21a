#pragma once

#include "engine/audio/Sample.h"

// A sound decoded on the fly from its file, one reader per playback: for
// music. Its format and rate are known once the first reader opened the file.
class StreamSample : public Sample
{
public:
    // `name` is how the log names it (the path when empty).
    StreamSample(Mixer& mixer, std::string path, int directory, std::string name = {});

    // Opens the file, on the mixing thread. Throws Nimbo::Exception
    // "Create_Reader() -> Format not supported -> PATH", "StreamOggReader ->
    // File not found -> PATH", "StreamOggReader -> ov_open_callbacks()
    // failed in file -> PATH" or "StreamOggReader -> Channels number not
    // supported -> PATH".
    std::unique_ptr<SampleReader> Create_Reader() override;

private:
    friend class StreamOggReader;
    using Sample::Set_Format;
};
