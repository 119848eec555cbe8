/*
 * Gathers a header tree's leaves and runs the steps that make a new tree ready for use.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCellImpl.h"

void CollectLeafHeaders(cSceneSafeHeader *header, QVector<cSceneSafeHeader *> &leaves)
{
    if (header == nullptr)
        return;
    const QVector<cSceneSafeHeader *> children = header->ChildHeaders();
    if (children.isEmpty())
    {
        leaves.append(header);
        return;
    }
    for (cSceneSafeHeader *child : children)
        CollectLeafHeaders(child, leaves);
}

QVector<cSceneSafeHeader *> SetupHeaderTree(cSceneSafeHeader *root)
{
    QVector<cSceneSafeHeader *> leaves;
    if (root == nullptr)
        return leaves;
    if (root->hasChildren())
        root->SetupSiblings();
    // Needs this order: the layout walk follows the sibling links and reads the unfolded marks, so
    // both must be set first.
    root->UpdateAllUnfoldedOrRoot();
    root->RecalculateOffsets();
    CollectLeafHeaders(root, leaves);
    return leaves;
}
