#include "game/shell/S_UsersManager.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"

#include <algorithm>
#include <set>

namespace {

// Lower case for the letters players type in names: ASCII, Latin-1, Latin
// Extended-A, Greek and Cyrillic. Everything else compares as it is.
char16_t Fold_Case(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c + 0x20);
    if (c < 0x80)
        return c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<char16_t>(c + 0x20);
    if (c == 0x178) // Y with diaeresis, whose small letter is in Latin-1
        return 0xFF;
    // Latin Extended-A pairs capital and small letters: even/odd from U+0100
    // and U+014A, odd/even in U+0139..U+0148 and U+0179..U+017E.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return static_cast<char16_t>(c | 1);
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? static_cast<char16_t>(c + 1) : c;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x410 && c <= 0x42F)
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x400 && c <= 0x40F)
        return static_cast<char16_t>(c + 0x50);
    return c;
}

bool Names_Match(const std::u16string& a, const std::u16string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char16_t x, char16_t y) { return Fold_Case(x) == Fold_Case(y); });
}

} // namespace

void S_UsersManager::Solve_Dependencies()
{
    Log::Get().Print("S_UsersManager::Solve_Dependencies\n");
    S_System::Solve_Dependencies();
    S_System::Prepare_Holder();
    Prepare_Holder();
}

S_UsersManager::S_UsersManager()
{
    Log::Get().Print("Instanciated -> S_UsersManager\n");
}

S_UsersManager::~S_UsersManager()
{
    Log::Get().Print("Destroyed -> S_UsersManager\n");
}

User& S_UsersManager::Get_User(int index)
{
    if (index < 0 || index >= Get_Users_Count())
        throw Nimbo::Exception("S_UsersManager -> User index out of range: " + std::to_string(index));
    return *mUsers[static_cast<size_t>(index)];
}

User& S_UsersManager::Create_User()
{
    std::set<int> used;
    for (const std::unique_ptr<User>& user : mUsers)
        used.insert(user->Get_SlotNumber());
    int slot = 1;
    while (used.count(slot))
        ++slot;

    mUsers.push_back(std::make_unique<User>());
    mUsers.back()->Set_SlotNumber(slot);
    mCurrent = Get_Users_Count() - 1;
    return *mUsers.back();
}

bool S_UsersManager::Delete_Current_User()
{
    if (mCurrent < 0)
        return false;
    mUsers.erase(mUsers.begin() + mCurrent);
    // The follower moved into the deleted one's place; past the end, the
    // one before it (or -1 when the list is empty).
    mCurrent = std::min(mCurrent, Get_Users_Count() - 1);
    return true;
}

bool S_UsersManager::Select_User(int index)
{
    if (index < -1 || index >= Get_Users_Count())
        return false;
    mCurrent = index;
    return true;
}

User& S_UsersManager::Get_Current_User()
{
    if (mCurrent < 0)
        throw Nimbo::Exception("S_UsersManager -> There is no current user");
    return *mUsers[static_cast<size_t>(mCurrent)];
}

User* S_UsersManager::Find_User(const std::u16string& name)
{
    for (const std::unique_ptr<User>& user : mUsers) {
        if (Names_Match(user->Get_Name(), name))
            return user.get();
    }
    return nullptr;
}

void S_UsersManager::Clear_Users()
{
    mUsers.clear();
    mCurrent = -1;
}
