.pragma library

// Whether a header cell lies in its region's view (the region's viewRect,
// in the region's own coordinates); a cell outside it keeps only its own
// box in the scene. Without a region view everything is in view.
function inView(cell, view) {
    return view === undefined || (cell.x + cell.width > view.x && cell.x < view.x + view.width &&
                                  cell.y + cell.height > view.y && cell.y < view.y + view.height)
}
