#pragma once

#include "engine/core/console/ConsoleCommand.h"
#include "engine/core/math/Box2.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/xml/XMLParser.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The fixed words of one descriptor table: where its file is declared, how
// its elements are named, what it says in the log, on the console and when
// the file is broken.
struct DescriptorTableTexts
{
    std::string_view service;       // "S_GateDescriptorTable", for the log lines
    std::string_view resource_id;   // "GATES.DESCRIPTOR_TABLE"
    std::string_view root_element;  // "GateDescriptorTable"
    std::string_view entry_element; // "Gate"
    std::string_view file_missing;  // "GateDescriptorTable file not found: " (the file name follows)
    std::string_view root_error;    // "GateDescriptor table corrupted"
    std::string_view finish_word;   // "Finish", or "Finished" for the airplane table
    std::u16string_view reload_command;
    std::u16string_view reload_answer;
};

// What the six descriptor tables (the airplanes' and the five kinds of
// place with artwork variants) share: a root element with a Count, entries
// addressed by Type, Count + 1 records of which those without an entry stay
// all zeros, and a console command that reads the file again.
//
// A load reads into fresh records and only then replaces the table, so a
// broken file thrown out of a console reload leaves the running level with
// the records it had. Places and airplanes read their record through its
// Type every time and never keep a reference into the table.
class DescriptorTableBase
{
public:
    // Reads the table from `file` (a DirectoryID folder). Throws
    // Nimbo::Exception with the table's texts when the file is missing or
    // broken.
    void Load_File(const std::string& file, int directory_id);
    // Reads the file the resource list declares under the table's resource
    // id. Without that declaration (tools and unit tests run without the
    // game's resources) the table is empty, Count 0, and the log says so.
    void Load();
    // The console's reload: the file read last, or the resource list's when
    // none was read yet.
    void Reload();
    // The console command: reloads and answers the table's message, or the
    // error when the file is broken (the table then stays as it was).
    void Reload_From_Console(Console& console);

    // Types run from 0 to Count.
    int Get_Count() const { return mCount; }
    const DescriptorTableTexts& Get_Texts() const { return mTexts; }

    DescriptorTableBase(const DescriptorTableBase&) = delete;
    DescriptorTableBase& operator=(const DescriptorTableBase&) = delete;

protected:
    explicit DescriptorTableBase(const DescriptorTableTexts& texts);
    virtual ~DescriptorTableBase();

    // Throws the root-level error unless 0 <= type <= Count.
    void Check_Type(int type) const;

private:
    // Fresh records 0..count, all defaults.
    virtual void Begin_Records(int count) = 0;
    // Reads the entry under the parser into fresh record `type`.
    virtual void Read_Record(XMLParserASCII& parser, int type) = 0;
    // The fresh records become the table.
    virtual void Commit_Records() = 0;

    void Read_Table(XMLParserASCII& parser);
    void Read_Entries(XMLParserASCII& parser, int count);
    void Log_Started() const;
    void Log_Finished() const;

    const DescriptorTableTexts& mTexts;
    int mCount = 0;
    std::string mFile;
    int mDirectory = 0;
    bool mHasFile = false;
    ConsoleCommand mReloadCommand;
};

// The records of one table. A table service derives from this and from
// Service<itself>; the record type reads its own entry:
//     void Read(XMLParserASCII& parser);
// with the parser on the entry's element start, leaving it past the entry.
template <class Record>
class DescriptorTable : public DescriptorTableBase
{
public:
    // Throws the table's root-level error for a type outside 0..Count: an
    // index from a level or a script that the table does not hold.
    const Record& Get_Record(int type) const
    {
        Check_Type(type);
        return mRecords[static_cast<size_t>(type)];
    }

protected:
    using DescriptorTableBase::DescriptorTableBase;

private:
    void Begin_Records(int count) override { mLoading.assign(static_cast<size_t>(count) + 1, Record()); }
    void Read_Record(XMLParserASCII& parser, int type) override
    {
        // A Type given twice: the later entry wins whole.
        Record& record = mLoading[static_cast<size_t>(type)];
        record = Record();
        record.Read(parser);
    }
    void Commit_Records() override
    {
        mRecords.swap(mLoading);
        mLoading.clear();
    }

    // Count 0 until loaded: the one default record 0.
    std::vector<Record> mRecords = std::vector<Record>(1);
    std::vector<Record> mLoading;
};

// Helpers for the record readers. Element names are matched without regard
// to case, attribute names exactly.
namespace DescriptorReading {

bool Is_Element(const XMLParserASCII& parser, std::string_view name);

// A child element's reader. It starts on the child's element start and must
// leave the parser past the child's end (Leaf and Indexed do that).
using ChildReader = std::function<void(XMLParserASCII&)>;
struct Child
{
    std::string_view name;
    ChildReader read;
};

// Hands each child element of the current element to the reader of its
// name, until the current element ends. Any other child throws `error`.
void Read_Children(XMLParserASCII& parser, std::initializer_list<Child> children, std::string_view error);

// A child whose attributes are all it says; anything inside it is passed over.
ChildReader Leaf(std::function<void(const XMLParserASCII&)> read_attributes);

// A child holding a list of `item` elements numbered by the integer
// attribute `index_attribute` in 0..count-1 (0 when absent). Any other
// element inside, or a number out of range, throws `error`. The list's own
// attributes are read first when `read_attributes` is given.
ChildReader Indexed(std::string_view item, std::string_view index_attribute, int count, std::string_view error,
                    std::function<void(const XMLParserASCII&, int)> read_item,
                    std::function<void(const XMLParserASCII&)> read_attributes = nullptr);

// Absent attributes leave the value as it is. A boolean that is present but
// neither "true" nor "false" (any case) throws "Unrecognized bool value".
void Read(const XMLParserASCII& parser, std::string_view name, int& value);
void Read(const XMLParserASCII& parser, std::string_view name, float& value);
void Read(const XMLParserASCII& parser, std::string_view name, bool& value);
// Absent reads as empty.
void Read(const XMLParserASCII& parser, std::string_view name, std::string& value);
// The attributes "x" and "y".
void Read(const XMLParserASCII& parser, Vector2f& value);
// The attributes "x1", "y1", "x2" and "y2".
void Read(const XMLParserASCII& parser, Box2i& value);

} // namespace DescriptorReading
