/*
 * Creates one streaming reader per playback after checking that the path has an Ogg extension.
 * Opening the file and learning the format happen in the reader's constructor.
 */
#include "engine/audio/StreamSample.h"
#include "engine/audio/OggStream.h"
#include "engine/audio/StreamOggReader.h"
#include "engine/core/Exception.h"

StreamSample::StreamSample(Mixer& mixer, std::string path, int directory, std::string name)
    : Sample(mixer, std::move(path), directory, std::move(name))
{
}

std::unique_ptr<SampleReader> StreamSample::Create_Reader()
{
    if (!Has_Ogg_Extension(Get_Path()))
        throw Nimbo::Exception("Create_Reader() -> Format not supported -> " + Get_Path());
    return std::make_unique<StreamOggReader>(*this);
}
