/*
 * Hands a paint update the node it draws into, reusing the old one when it fits, so the node, its
 * geometry object and its material are built once and kept between frames.
 */
#include "QtGUIComponents/qml/ColouredStripNode.h"

#include "JTNet/Core/Trace.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

QSGGeometryNode *ColouredStripNodeFor(QSGNode *oldNode, bool &created)
{
    created = false;
    if (oldNode != nullptr)
    {
        if (oldNode->type() != QSGNode::GeometryNodeType)
        {
            ERR_TRACE("Could not get geometry node");
            return nullptr;
        }
        return static_cast<QSGGeometryNode *>(oldNode);
    }
    created = true;
    auto *node = new QSGGeometryNode;
    // The three vertices are only a starting size with nothing written to them; cMeterClipItem
    // allocates its own count before filling.
    auto *geometry =
        new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 3, 0, QSGGeometry::UnsignedShortType);
    geometry->setLineWidth(1);
    geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}
