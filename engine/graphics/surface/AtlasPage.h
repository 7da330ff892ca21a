#pragma once

#include "engine/core/math/Box2.h"

#include <memory>

class Surface;
class Texture;

// A node of a page's packing tree: a rectangle of page pixels that is free,
// holds one packed picture, or is split into two children. Cells are never
// freed, so the tree only grows.
struct PackingNode
{
    explicit PackingNode(const Box2i& rect);
    ~PackingNode();

    // First fit for a w x h cell: the children in order, else this leaf,
    // split so that the smaller leftover becomes the first child. Null when
    // there is no room below this node.
    PackingNode* Find_Free(int w, int h);

    std::unique_ptr<PackingNode> first;
    std::unique_ptr<PackingNode> second;
    Box2i rect;
    std::unique_ptr<Surface> surface;
};

// One texture of an atlas with its packing tree and the rectangle written
// since the last upload.
struct AtlasPage
{
    explicit AtlasPage(std::unique_ptr<Texture> texture);
    ~AtlasPage();

    // Widens the rectangle awaiting upload.
    void Mark_Dirty(const Box2i& rect);
    bool Is_Dirty() const { return dirty.x1 < dirty.x2 && dirty.y1 < dirty.y2; }

    // Declared before the tree: the packed surfaces refer to the texture.
    std::unique_ptr<Texture> texture;
    std::unique_ptr<PackingNode> root;
    Box2i dirty;
};
