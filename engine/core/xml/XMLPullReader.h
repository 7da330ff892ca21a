#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _xmlTextReader; // libxml2's pull reader, kept out of this header
struct _xmlError;

// One XML document read node by node, its whole text held in memory.
// Documents may be UTF-8 (with or without a byte order mark) or UTF-16;
// names and values always come out as UTF-8, with the five predefined
// entities and character references decoded.
//
// Nothing outside the document is ever read: no network, no external DTD or
// entity, and a document that declares entities of its own is refused, so
// no entity can expand beyond the five predefined ones. Errors go to the
// log with the document's name and line; after a fatal one the document
// simply ends.
class XMLPullReader
{
public:
    enum class Node
    {
        Element_Start,
        Element_End,
        Text,
        Comment,
        CData,
        Other, // blank text, processing instructions, document type, entity references
        End,   // end of the document, or a fatal error
    };

    struct Attribute
    {
        std::string name;
        std::string value;
    };

    // Null when no reader can be made over the document. `name` is how log
    // lines refer to it.
    static std::unique_ptr<XMLPullReader> Create(std::string document, std::string name);
    ~XMLPullReader();

    XMLPullReader(const XMLPullReader&) = delete;
    XMLPullReader& operator=(const XMLPullReader&) = delete;

    // Moves to the next node. Text made only of blanks is layout (the
    // indentation between elements), never data: it counts as Other. Once
    // End is returned it stays End.
    Node Read();
    Node Current() const { return mCurrent; }

    // Whether the current element start is self-closing (no end follows).
    bool Is_Empty_Element() const { return mEmptyElement; }
    // Element starts and ends: the qualified name.
    const std::string& Name() const { return mName; }
    // Text, comments and CDATA: the content.
    const std::string& Value() const { return mValue; }
    // Element starts: the attributes in document order; otherwise none.
    const std::vector<Attribute>& Attributes() const { return mAttributes; }
    // Null when the current element start has no attribute of that name.
    const std::string* Find_Attribute(std::string_view name) const;

private:
    XMLPullReader(std::string document, std::string name);
    Node Take_Current_Node();
    void Take_Attributes();
    bool Declares_Entities() const;
    void Report(const _xmlError& error);
    static void Report_Error(void* self, _xmlError* error);

    // The reader points into mDocument, so the text is declared first and
    // outlives it.
    std::string mDocument;
    std::string mDocumentName;
    _xmlTextReader* mReader = nullptr;
    int mErrorsReported = 0;

    // Before the first node the reader is on no element.
    Node mCurrent = Node::Other;
    bool mEmptyElement = false;
    std::string mName;
    std::string mValue;
    std::vector<Attribute> mAttributes;
};
