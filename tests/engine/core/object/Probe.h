#pragma once

#include "engine/core/object/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What happened to the probes of one test, in order: "update A", "draw A",
// "delete A", ... and how many probes are still alive.
struct Journal
{
    std::vector<std::string> entries;
    std::vector<const Transform*> transforms; // one per Draw(transform)
    int alive = 0;
};

// A test object that writes every call it receives into a journal.
class Probe : public Object
{
public:
    Probe(std::string name, Journal& journal) : mName(std::move(name)), mJournal(&journal)
    {
        ++mJournal->alive;
    }
    Probe(const Probe& other) : Object(other), mName(other.mName + "'"), mJournal(other.mJournal)
    {
        ++mJournal->alive;
    }
    ~Probe() override
    {
        Write("delete");
        --mJournal->alive;
    }

    const char* Get_Class_Name() const override { return "Probe"; }

    bool Update(float seconds) override
    {
        Write("update");
        lastSeconds = seconds;
        if (onUpdate)
            onUpdate();
        return keep;
    }

    void Draw() override { Write("draw"); }
    void Draw(const Transform& transform) override
    {
        Write("draw");
        mJournal->transforms.push_back(&transform);
    }

    std::unique_ptr<Object> Clone() const override
    {
        if (!clonable)
            return Object::Clone();
        return std::make_unique<Probe>(*this);
    }

    const std::string& Get_Name() const { return mName; }

    bool keep = true;        // what Update answers
    bool clonable = true;    // false: Clone behaves as the base's
    float lastSeconds = 0.0f;
    std::function<void()> onUpdate; // runs inside Update

private:
    void Write(const char* what) { mJournal->entries.push_back(std::string(what) + " " + mName); }

    std::string mName;
    Journal* mJournal;
};
