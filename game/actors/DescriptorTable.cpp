/*
 * Loads descriptor tables from XML in two layers. DescriptorTableBase opens the file and checks
 * the root element and its Count. It then drives the derived table through Begin_Records, one
 * Read_Record per entry and Commit_Records, and only after that updates Count and the remembered
 * file. Every failure goes through Fail as a Nimbo::Exception carrying the table's root error or
 * missing-file text, which the console command catches. The DescriptorReading helpers are what
 * record readers use to walk child elements and read attributes.
 */
#include "game/actors/DescriptorTable.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/TextConversion.h"
#include "engine/core/console/Console.h"
#include "engine/core/xml/ListAttribute.h"
#include "engine/resource/ResourceManager.h"
#include "game/services/GameServices.h"

#include <memory>

namespace {

// No table comes near this many types; a Count beyond it is a broken file,
// and allocating that many records would only fail later.
constexpr int kMaxCount = 9999;

[[noreturn]] void Fail(std::string_view message)
{
    throw Nimbo::Exception(std::string(message));
}

} // namespace

// The texts are kept by reference, so they must outlive the table, and the console command calls
// back into this object.
DescriptorTableBase::DescriptorTableBase(const DescriptorTableTexts& texts)
    : mTexts(texts),
      mReloadCommand(std::u16string(texts.reload_command), [this](Console& console) { Reload_From_Console(console); })
{
}

DescriptorTableBase::~DescriptorTableBase() = default;

// The file and directory are remembered only after Read_Table succeeds, so a broken file leaves
// Reload pointing at the last good one.
void DescriptorTableBase::Load_File(const std::string& file, int directory_id)
{
    Log_Started();
    std::unique_ptr<XMLParserASCII> parser = Open_XMLParserASCII(file, directory_id);
    if (!parser)
        Fail(std::string(mTexts.file_missing) + file);
    Read_Table(*parser);
    mFile = file;
    mDirectory = directory_id;
    mHasFile = true;
    Log_Finished();
}

void DescriptorTableBase::Load()
{
    ResourceManager& resources = GameServices::Get().Get_Resources();
    const std::string id(mTexts.resource_id);
    if (resources.Find_Resource(id)) {
        Load_File(resources.Get_FileName(id), RESOURCES_DIRECTORY);
        return;
    }
    Log_Started();
    Log::Get().Printf("%.*s::Load() -> %s is not in the resource list, the table is empty\n",
                      static_cast<int>(mTexts.service.size()), mTexts.service.data(), id.c_str());
    // Beginning and committing zero records leaves the single default record 0, just as a file
    // with Count 0 would.
    Begin_Records(0);
    Commit_Records();
    mCount = 0;
    Log_Finished();
}

void DescriptorTableBase::Reload()
{
    if (mHasFile)
        Load_File(mFile, mDirectory);
    else
        Load();
}

void DescriptorTableBase::Reload_From_Console(Console& console)
{
    // Someone editing a table while a level runs gets the error on the
    // console and keeps playing on the records read before.
    try {
        // Only Nimbo::Exception is caught, and the table's answer text is printed only after a
        // successful reload.
        Reload();
    } catch (const Nimbo::Exception& error) {
        console.Print(u"<ERROR>: " + Utf8_To_Utf16(error.Get_Message()));
        return;
    }
    console.Print(std::u16string(mTexts.reload_answer));
}

void DescriptorTableBase::Check_Type(int type) const
{
    // Both ends are inclusive: Count 5 allows types 0 to 5, matching the Count + 1 records.
    if (type < 0 || type > mCount)
        Fail(mTexts.root_error);
}

void DescriptorTableBase::Read_Table(XMLParserASCII& parser)
{
    if (!parser.FetchElement() || !DescriptorReading::Is_Element(parser, mTexts.root_element))
        Fail(mTexts.root_error);
    const int count = parser.GetAttributeAsInt("Count");
    // Checked before Begin_Records, which allocates count + 1 records.
    if (count < 0 || count > kMaxCount)
        Fail(mTexts.root_error);
    Begin_Records(count);
    // A self-closing root has no entries to fetch, so every record keeps its defaults.
    if (!parser.isEmptyElement())
        Read_Entries(parser, count);
    Commit_Records();
    // Set after the commit, so Check_Type never accepts a type the new records lack, and a failed
    // read keeps the old Count.
    mCount = count;
}

void DescriptorTableBase::Read_Entries(XMLParserASCII& parser, int count)
{
    while (parser.FetchElement()) {
        if (!DescriptorReading::Is_Element(parser, mTexts.entry_element))
            Fail(mTexts.root_error);
        int type = 0;
        // An entry without a Type is passed over whole rather than failing the table.
        if (!parser.QueryIntAttribute("Type", type)) {
            parser.SkipNode();
            continue;
        }
        // Record `type` is written in place: a number the table does not
        // hold is a broken table, never a write beyond it.
        if (type < 0 || type > count)
            Fail(mTexts.root_error);
        Read_Record(parser, type);
    }
}

void DescriptorTableBase::Log_Started() const
{
    Log::Get().Printf("Started -> %.*s::Load()\n", static_cast<int>(mTexts.service.size()), mTexts.service.data());
}

void DescriptorTableBase::Log_Finished() const
{
    // Using %.*s with the view's size prints string_view text, which need not end in a null.
    Log::Get().Printf("%.*s -> %.*s::Load()\n", static_cast<int>(mTexts.finish_word.size()),
                      mTexts.finish_word.data(), static_cast<int>(mTexts.service.size()), mTexts.service.data());
}

namespace DescriptorReading {

bool Is_Element(const XMLParserASCII& parser, std::string_view name)
{
    return Equals_Ignoring_Case(parser.GetNodeName(), name);
}

void Read_Children(XMLParserASCII& parser, std::initializer_list<Child> children, std::string_view error)
{
    if (parser.isEmptyElement())
        return;
    while (parser.FetchElement()) {
        const Child* found = nullptr;
        // If a name appears twice in the list, the later reader wins.
        for (const Child& child : children)
            if (Is_Element(parser, child.name))
                found = &child;
        if (!found)
            Fail(error);
        found->read(parser);
    }
}

ChildReader Leaf(std::function<void(const XMLParserASCII&)> read_attributes)
{
    // After the attributes, SkipNode moves past the child's end, as Read_Children requires of
    // every reader.
    return [read_attributes = std::move(read_attributes)](XMLParserASCII& parser) {
        read_attributes(parser);
        parser.SkipNode();
    };
}

ChildReader Indexed(std::string_view item, std::string_view index_attribute, int count, std::string_view error,
                    std::function<void(const XMLParserASCII&, int)> read_item,
                    std::function<void(const XMLParserASCII&)> read_attributes)
{
    // The name and error views are copied into the reader, so the text they view must outlive it.
    return [=](XMLParserASCII& parser) {
        if (read_attributes)
            read_attributes(parser);
        const ChildReader read_one = [&](XMLParserASCII& inner) {
            const int index = inner.GetAttributeAsInt(index_attribute);
            // With count 4, indexes 0 to 3 are read, and an absent index reads as 0.
            if (index < 0 || index >= count)
                Fail(error);
            read_item(inner, index);
            // Each item is skipped to its end after read_item, whatever it holds.
            inner.SkipNode();
        };
        Read_Children(parser, {{item, read_one}}, error);
    };
}

void Read(const XMLParserASCII& parser, std::string_view name, int& value)
{
    parser.QueryIntAttribute(name, value);
}

void Read(const XMLParserASCII& parser, std::string_view name, float& value)
{
    parser.QueryFloatAttribute(name, value);
}

void Read(const XMLParserASCII& parser, std::string_view name, bool& value)
{
    parser.QueryBoolAttribute(name, value);
}

void Read(const XMLParserASCII& parser, std::string_view name, std::string& value)
{
    value = parser.GetAttributeValue(name);
}

void Read(const XMLParserASCII& parser, Vector2f& value)
{
    Read(parser, "x", value.x);
    Read(parser, "y", value.y);
}

void Read(const XMLParserASCII& parser, Box2i& value)
{
    Read(parser, "x1", value.x1);
    Read(parser, "y1", value.y1);
    Read(parser, "x2", value.x2);
    Read(parser, "y2", value.y2);
}

} // namespace DescriptorReading
