#pragma once
// The layout pass over a tree of rectangles: horizontal inputs (children before parents),
// horizontal placement (parents before children; on one object the self controllers before the
// groups), then the same vertically, so that heights can depend on the widths just set.
// Objects inactive or waiting to be destroyed are left out. The automatic pass runs at the start
// of the render phase over every tree that holds an enabled layout group or size fitter.

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Runs the pass at once over the rectangle and everything below it.
    static void forceRebuildLayoutImmediate(RectTransform& root);
    // The automatic pass (phase 10).
    static void rebuildAll();
};

}  // namespace engine
