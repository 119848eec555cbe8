// The one scene-graph node the graph items draw with: a triangle strip of
// coloured vertices with a vertex-colour material, both owned by the node.
#pragma once

class QSGGeometryNode;
class QSGNode;

// The node to draw into: the old node when it is a geometry node, a new one
// (created = true) when there is none, null (traced) when the old node is
// something else.
QSGGeometryNode *ColouredStripNodeFor(QSGNode *oldNode, bool &created);
