/*
 * Reads the build description: a root Build element whose attributes set stage count, splash
 * screen, play logs and sign, then optional Resources and Languages children. A missing file or
 * any unknown element throws. For a missing file, the message names the resources folder and,
 * through the system singleton, any missing resource packs. Is_Language_Available then searches
 * the language list left by the last Languages element.
 */
#include "engine/core/Exception.h"
#include "engine/core/System.h"
#include "engine/core/file/File.h"
#include "engine/core/xml/ListAttribute.h"
#include "engine/core/xml/XMLParser.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/shell/BuildInfo.h"
#include "game/shell/GameConfig.h"

#include <algorithm>

namespace {

// Says where the file was looked for; when a resource pack is missing that
// is most likely the cause, and the player is told which and where.
std::string Missing_File_Message(const std::string& file_name)
{
    // The message reads "...: build.cfg is not in <folder>", then either " and <missing packs>" or
    // " nor in any resource pack".
    std::string message =
        "Cannot locate the build info: " + file_name + " is not in " + Get_Directory(RESOURCES_DIRECTORY);
    const S_System* system = S_System::Get_Instance();
    // Without a system instance there is no pack information, so the message takes the
    // resource-pack ending.
    const std::string missing_packs = system ? system->Describe_Missing_Packs() : "";
    if (!missing_packs.empty())
        return message + " and " + missing_packs;
    return message + " nor in any resource pack";
}

} // namespace

void BuildInfo::Read(GameConfig& config, const std::string& file_name)
{
    std::unique_ptr<XMLParserASCII> parser = Open_XMLParserASCII(file_name, RESOURCES_DIRECTORY);
    if (!parser)
        throw Nimbo::Exception(Missing_File_Message(file_name));
    // An empty file or a root that is not Build (in any case) stops the read.
    if (!parser->FetchElement() || !Equals_Ignoring_Case(parser->GetNodeName(), "Build"))
        throw Nimbo::Exception("Unknow element in Build.cfg file");

    parser->QueryIntAttribute("StageCount", mStageCount);
    parser->QueryBoolAttribute("SplashScreen", mSplashScreen);
    parser->QueryBoolAttribute("PlayLogs", mPlayLogs);
    // Sign is read only when the attribute is present, so a file without it keeps the default
    // prefix.
    for (int i = 0; i < parser->GetAttributeCount(); ++i)
        if (parser->GetAttributeName(i) == "Sign")
            mSign = parser->GetAttributeValue("Sign");
    // A self-closed Build has no children, so the loop is skipped.
    if (parser->isEmptyElement())
        return;
    while (parser->FetchElement()) {
        const std::string element = parser->GetNodeName();
        if (Equals_Ignoring_Case(element, "Resources")) {
            // Each Resources element overwrites the tags, so the last one counts.
            mResourceTags = parser->GetAttributeValue("Tags");
        } else if (Equals_Ignoring_Case(element, "Languages")) {
            parser->QueryBoolAttribute("LanguageSelection", mLanguageSelection);
            // An empty Default leaves the config's language as it was.
            if (std::string language = parser->GetAttributeValue("Default"); !language.empty())
                config.Set_Language(language);
            // A list left blank names no language at all, not one nameless one.
            const std::string list = parser->GetAttributeValue("List");
            // For example, List=" " holds only whitespace and clears the list instead of producing
            // one empty name.
            if (list.find_first_not_of(" \t\r\n") != std::string::npos)
                mAvailableLanguages = Split_List_Attribute(list);
            else
                mAvailableLanguages.clear();
        } else {
            // Any other child aborts the read; values set by earlier elements stay set.
            throw Nimbo::Exception("Unknow element in Build.cfg file");
        }
        // Moves past the element's content so the next FetchElement reaches the following sibling.
        parser->SkipNode();
    }
}

bool BuildInfo::Is_Language_Available(const std::string& name) const
{
    // Exact, case-sensitive match against the names in the list.
    return std::find(mAvailableLanguages.begin(), mAvailableLanguages.end(), name) != mAvailableLanguages.end();
}
