#pragma once

#include <memory>

struct FT_LibraryRec_;

// The FreeType library handle shared by every face. It comes into being with
// the first face and goes with the last, so nothing of FreeType outlives the
// fonts that use it.
class FreeTypeLibrary
{
public:
    // The live library, or a new one. Null (and logged) when FreeType cannot start.
    static std::shared_ptr<FreeTypeLibrary> Get();

    ~FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

    FT_LibraryRec_* Get_Handle() const { return mHandle; }

private:
    explicit FreeTypeLibrary(FT_LibraryRec_* handle) : mHandle(handle) {}

    FT_LibraryRec_* mHandle;
};
