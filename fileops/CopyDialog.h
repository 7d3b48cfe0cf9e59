#pragma once
// The copy dialog as the command sees it: it runs the engine's steps to the end, showing them,
// and answers the engine's questions. The window runs a step per tick; the console loops.
#include "CopyEngine.h"

namespace zarvo {

class CopyDialog {
public:
    virtual ~CopyDialog() = default;
    virtual CopyQuestions& Questions() = 0;
    virtual CopyProgressView& View() = 0;
    // Steps the engine until it is Done or Cancelled (the Cancel button: engine.Cancel()).
    virtual CopyState Run(CopyEngine& engine) = 0;
};

}
