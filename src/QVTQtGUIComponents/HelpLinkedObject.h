// An object with a help context: help finds the topic of the object that is
// in front by walking from a form to its linked child.
#pragma once

class cHelpLinkedObject
{
public:
    virtual ~cHelpLinkedObject() = default;
    // The help-linked object in front of this one, or null.
    virtual cHelpLinkedObject *GetLinkedChild() const { return nullptr; }
};
