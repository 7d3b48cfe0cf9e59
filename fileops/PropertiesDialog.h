#pragma once
// The properties dialog, as the logic asks it: the window draws the model and passes each
// click to it, tests script it; the model holds the boxes' final states when it ends.
#include "PropertiesModel.h"

namespace zarvo {

enum class DialogEnd { Ok, Cancel };

class PropertiesDialog {
public:
    virtual ~PropertiesDialog() = default;
    // `model` has had ShowAttributes.
    virtual DialogEnd Run(PropertiesModel& model) = 0;
};

}
