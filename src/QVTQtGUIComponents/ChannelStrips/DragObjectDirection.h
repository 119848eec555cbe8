// Where dragged strips come from, and where the pointer is: a strip moved
// within the layout that shows it, or strips brought in from elsewhere; over
// the layout, or gone from it.
#pragma once

enum eDragObjectDirection : int
{
    DRAG_OBJECT_INTERNAL = 0,
    DRAG_OBJECT_EXTERNAL = 1
};
