// An object with a help context: help finds the topic of the object that is
// in front by walking from a form to its linked child.
#pragma once

#include <QString>
#include <QStringList>

class cHelpLinkedObject
{
public:
    virtual ~cHelpLinkedObject() = default;
    // The help-linked object in front of this one, or null.
    virtual cHelpLinkedObject *GetLinkedChild() const { return nullptr; }

    // The object's help topic and the tags active on it now; the help path
    // is made of these along the chain of linked children.
    const QString &GetHelpName() const { return mHelpName; }
    void SetHelpName(const QString &name) { mHelpName = name; }
    const QStringList &GetActiveHelpTags() const { return mActiveHelpTags; }
    void SetActiveHelpTags(const QStringList &tags) { mActiveHelpTags = tags; }
    // The one active tag, or none for an empty tag.
    void SetHelpTag(const QString &tag) { mActiveHelpTags = tag.isEmpty() ? QStringList() : QStringList{tag}; }

private:
    QString mHelpName;
    QStringList mActiveHelpTags;
};
