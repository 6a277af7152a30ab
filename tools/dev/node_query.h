#pragma once

// What a player could see and touch, for scripts, bots and tests.

#include "engine/scene/node.h"

namespace NodeQuery {

/// The active nodes whose path ends in `path`, followed by those that match only when levels between its names are
/// skipped. "Cell[2]" is the third active "Cell" of its parent.
std::vector<Ref<Node>> Find(std::string_view path);
/// Whether `Find` finds any.
bool IsShown(std::string_view path);

/// A widget's rectangle, else a collider's, else the node's own point; in screen pixels, y up.
Rect ScreenRect(Node& node);
/// Why a press at the node's centre would not reach it; empty when it would.
std::string Obstruction(Node& node);

/// The texts shown at and below a node, a line each.
std::string Texts(const Node& node);
/// A line for each active node at and below this one, with its rectangle as a screenshot has it, and its text.
std::string Tree(Node& node);

} // namespace NodeQuery
