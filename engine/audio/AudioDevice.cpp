/*
 * Carries worker failures over to the game thread and picks the output device. Fail stores a
 * message and raises an atomic flag; Check is polled on the game thread, tests the flag cheaply
 * and rethrows the message once. Create_Audio_Device tries the platform's outputs in order,
 * destroying any whose Init throws, and falls back to the null device.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullDevice.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"

AudioDevice::~AudioDevice() = default;

void AudioDevice::Fail(const std::string& message)
{
    std::lock_guard lock(mErrorLock);
    mError = message;
    // The release store pairs with the acquire load in Check; the message itself is also guarded
    // by the mutex.
    mFailed.store(true, std::memory_order_release);
}

void AudioDevice::Check()
{
    if (!mFailed.load(std::memory_order_acquire))
        return;
    std::string message;
    {
        std::lock_guard lock(mErrorLock);
        message = mError;
        // Clearing the flag under the lock makes each failure throw once; a later Fail raises the
        // flag again.
        mFailed.store(false, std::memory_order_relaxed);
    }
    throw Nimbo::Exception(message);
}

std::unique_ptr<AudioDevice> Create_Audio_Device(Mixer& mixer, int kind, const AudioOutputs& outputs)
{
    Log& log = Log::Get();
    std::unique_ptr<AudioDevice> device;
    if ((kind == Mixer::DEVICE_DEFAULT || kind == Mixer::DEVICE_DSOUND) && outputs.callback) {
        device = outputs.callback(mixer);
        try {
            device->Init();
        } catch (const Nimbo::Exception& failure) {
            log.Printf("Couldn't initialize DSoundDevice: %s\n", failure.what());
            // Destroy runs before the pointer is dropped, so an output that was partly opened is
            // closed.
            device->Destroy();
            device.reset();
            log.Print("Switching to WindowsNativeDevice\n");
            // Changing the kind lets the queued-device branch below run as the fallback.
            kind = Mixer::DEVICE_WMM;
        }
    }
    if (!device && kind == Mixer::DEVICE_WMM && outputs.queued) {
        device = outputs.queued(mixer);
        try {
            device->Init();
        } catch (const Nimbo::Exception& failure) {
            log.Printf("Couldn't initialize WindowsNativeDevice: %s\n", failure.what());
            device->Destroy();
            device.reset();
        }
    }
    if (!device) {
        log.Print("Using NullDevice :X\n");
        device = std::make_unique<NullDevice>(mixer);
        // The null device's Init is not wrapped in a try, so an exception from it leaves this
        // function.
        device->Init();
    }
    return device;
}
