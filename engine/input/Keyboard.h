#pragma once

#include "engine/input/InputCodes.h"
#include "engine/input/InputEvent.h"

#include <array>
#include <cstddef>
#include <deque>

// The keyboard as the game polls it: which keys are down, which were struck
// this frame, and a queue of typed characters and editing keys.
//
// Each frame the owner calls Roll_Over, then Apply for every event that
// arrived since. Key states therefore change only between frames: a key
// pressed and released between two frames is never seen down, but what it
// typed is queued.
class Keyboard
{
public:
    // The queue keeps at most this many entries; more typing is dropped
    // until someone reads it.
    static constexpr std::size_t kQueueLimit = 1024;

    // KEY_ANY: some key was down in the previous frame. Other values outside
    // 0..81: false.
    bool Get_Key(int key) const;
    // Down now and not in the previous frame. KEY_ANY: some key was struck in
    // the previous frame.
    bool Get_Key_Stroke(int key) const;
    // The stroke of `key` for the first reader that wants it: true once, and
    // no later reader this frame sees it (KEY_ANY takes every stroke).
    bool Take_Key_Stroke(int key);
    // The oldest queued character or KeyboardVirtualKey; 0 when empty.
    char16_t Get_Char();
    void Clear_Buffer() { mQueue.clear(); }
    // Empties the queue and clears both state arrays and both flags.
    void Reset();

    // Start of a frame: the any-key flags from the states so far, then the
    // current states become the previous ones; nothing is taken yet.
    void Roll_Over();
    // One event from the input source; events other than keys, text, focus
    // loss and mode switches are ignored.
    void Apply(const InputEvent& event);

    // Either Control key is down (as the events so far left it).
    bool Is_Control_Down() const;
    bool Is_Alt_Down() const;
    std::size_t Get_Queue_Size() const { return mQueue.size(); }

private:
    void Key_Down(const InputEvent& event);
    void Queue(char16_t value);

    std::array<bool, kKeyboardKeyCount> mCurrent{};
    std::array<bool, kKeyboardKeyCount> mPrevious{};
    std::array<bool, kKeyboardKeyCount> mTaken{};
    bool mAnyKeyStruck = false;
    bool mAnyKeyDown = false;
    std::deque<char16_t> mQueue;
};
