/*
 * Interface for switching the pointer between wait cursor and arrow.
 */
#pragma once

namespace zarvo {

class WaitCursor {
public:
    virtual ~WaitCursor() = default;
    virtual void ShowWaitCursor() = 0;
    virtual void ShowArrowCursor() = 0;
};

}
