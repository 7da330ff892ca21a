#pragma once

#include "engine/core/Exception.h"
#include "engine/core/archive/Archive.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// Every value an archive transfers, in order, uncompressed: what a Serialize
// stores, played back into a load with single values changed, as a damaged
// or hand-edited session would hold them. Strings and object references
// are on the tape as their lengths, bytes and numbers.
using TapeValue = std::variant<uint32_t, uint16_t, uint8_t, double, float, int32_t, char16_t, int16_t, int8_t, bool>;
using Tape = std::vector<TapeValue>;

class TapeRecorder final : public Archive
{
public:
    TapeRecorder() : Archive(true) {}
    Tape tape;

private:
    void Transfer(uint32_t& value) override { tape.emplace_back(value); }
    void Transfer(uint16_t& value) override { tape.emplace_back(value); }
    void Transfer(uint8_t& value) override { tape.emplace_back(value); }
    void Transfer(double& value) override { tape.emplace_back(value); }
    void Transfer(float& value) override { tape.emplace_back(value); }
    void Transfer(int32_t& value) override { tape.emplace_back(value); }
    void Transfer(char16_t& value) override { tape.emplace_back(value); }
    void Transfer(int16_t& value) override { tape.emplace_back(value); }
    void Transfer(int8_t& value) override { tape.emplace_back(value); }
    void Transfer(bool& value) override { tape.emplace_back(value); }
};

class TapePlayer final : public Archive
{
public:
    explicit TapePlayer(Tape tape) : Archive(false), mTape(std::move(tape)) {}
    bool At_End() const { return mNext == mTape.size(); }

private:
    template <class T>
    void Play(T& value)
    {
        if (mNext >= mTape.size())
            throw Nimbo::Exception("the tape ran out");
        const T* recorded = std::get_if<T>(&mTape[mNext++]);
        if (!recorded)
            throw Nimbo::Exception("the tape holds another type here");
        value = *recorded;
    }

    void Transfer(uint32_t& value) override { Play(value); }
    void Transfer(uint16_t& value) override { Play(value); }
    void Transfer(uint8_t& value) override { Play(value); }
    void Transfer(double& value) override { Play(value); }
    void Transfer(float& value) override { Play(value); }
    void Transfer(int32_t& value) override { Play(value); }
    void Transfer(char16_t& value) override { Play(value); }
    void Transfer(int16_t& value) override { Play(value); }
    void Transfer(int8_t& value) override { Play(value); }
    void Transfer(bool& value) override { Play(value); }

    Tape mTape;
    size_t mNext = 0;
};

inline Tape Record_Tape(const std::function<void(Archive&)>& store)
{
    TapeRecorder recorder;
    store(recorder);
    return recorder.tape;
}

// Where the n-th value of type T (from 0) lies on the tape, counting from
// position `from`; the tape's size when there is none.
template <class T>
size_t Nth(const Tape& tape, size_t n, size_t from = 0)
{
    for (size_t i = from; i < tape.size(); ++i) {
        if (std::holds_alternative<T>(tape[i]) && n-- == 0)
            return i;
    }
    return tape.size();
}

// One value of a valid tape made bad, and what loading must say about it.
struct BadValue
{
    size_t slot;
    TapeValue value;
    std::string message;
};

// The message of the Nimbo::Exception that loading `tape` with the bad value
// in place throws; "(loaded)" when it loads.
inline std::string Load_Error(Tape tape, const BadValue& bad, const std::function<void(Archive&)>& load)
{
    if (bad.slot >= tape.size() || tape[bad.slot].index() != bad.value.index())
        return "(no value of that type at slot " + std::to_string(bad.slot) + ")";
    tape[bad.slot] = bad.value;
    try {
        TapePlayer player(std::move(tape));
        load(player);
    } catch (const Nimbo::Exception& e) {
        return e.Get_Message();
    }
    return "(loaded)";
}

// The same, counting back from the tape's end (n = 0 is the last value of
// type T): a class's own fields come last, after its base's and after the
// objects its base refers to.
template <class T>
size_t Nth_From_End(const Tape& tape, size_t n)
{
    for (size_t i = tape.size(); i-- > 0;) {
        if (std::holds_alternative<T>(tape[i]) && n-- == 0)
            return i;
    }
    return tape.size();
}

// What an object reference on the tape reads back as: the message of the
// exception, or "(loaded)"; the object read is stored again into `again`
// (while the archive that read it still holds what it refers to).
inline std::string Load_Object(const Tape& tape, Tape* again = nullptr)
{
    try {
        TapePlayer player(tape);
        std::unique_ptr<Object> object;
        (player & object);
        if (again)
            *again = Record_Tape([&](Archive& archive) { (archive & object); });
    } catch (const Nimbo::Exception& e) {
        return e.Get_Message();
    }
    return "(loaded)";
}

inline Tape Patched(Tape tape, size_t slot, const TapeValue& value)
{
    if (slot < tape.size() && tape[slot].index() == value.index())
        tape[slot] = value;
    else
        tape.clear(); // no such value: nothing loads
    return tape;
}
