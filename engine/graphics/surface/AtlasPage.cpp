/*
 * Packs rectangles into an atlas page by splitting free leaves of a binary tree, and grows the
 * page's dirty rectangle into a bounding box of the writes.
 */
#include "engine/graphics/surface/AtlasPage.h"

#include "engine/graphics/screen/Texture.h"
#include "engine/graphics/surface/Surface.h"

#include <algorithm>

PackingNode::PackingNode(const Box2i& rect) : rect(rect) {}

PackingNode::~PackingNode() = default;

PackingNode* PackingNode::Find_Free(int w, int h)
{
    // A loop down the first children instead of recursion: a page filled
    // with many small glyphs makes a deep chain of splits.
    PackingNode* node = this;
    while (true) {
        // A split node's room lies in its children: the first is searched fully, then the loop
        // descends into the second.
        if (node->first) {
            if (PackingNode* found = node->first->Find_Free(w, h))
                return found;
            node = node->second.get();
            continue;
        }
        const int width = node->rect.x2 - node->rect.x1;
        const int height = node->rect.y2 - node->rect.y1;
        if (node->surface || width < w || height < h)
            return nullptr;
        if (width == w && height == h)
            return node;
        const Box2i& r = node->rect;
        // The cut goes across the larger leftover; e.g. a 10 x 8 cell in a 64 x 16 leaf (leftovers
        // 54 and 8) first cuts a 10 x 16 column, which the next pass splits into the cell and a 10
        // x 8 rest.
        if (height - h < width - w) {
            node->first = std::make_unique<PackingNode>(Box2i(r.x1, r.y1, r.x1 + w, r.y2));
            node->second = std::make_unique<PackingNode>(Box2i(r.x1 + w, r.y1, r.x2, r.y2));
        } else {
            node->first = std::make_unique<PackingNode>(Box2i(r.x1, r.y1, r.x2, r.y1 + h));
            node->second = std::make_unique<PackingNode>(Box2i(r.x1, r.y1 + h, r.x2, r.y2));
        }
        node = node->first.get();
    }
}

AtlasPage::AtlasPage(std::unique_ptr<Texture> page_texture) : texture(std::move(page_texture))
{
    root = std::make_unique<PackingNode>(Box2i(0, 0, texture->Get_Width(), texture->Get_Height()));
}

AtlasPage::~AtlasPage() = default;

void AtlasPage::Mark_Dirty(const Box2i& rect)
{
    // A clean page starts from the new rectangle alone, rather than from a union with the empty
    // box.
    if (!Is_Dirty()) {
        dirty = rect;
        return;
    }
    dirty = Box2i(std::min(dirty.x1, rect.x1), std::min(dirty.y1, rect.y1), std::max(dirty.x2, rect.x2),
                  std::max(dirty.y2, rect.y2));
}
