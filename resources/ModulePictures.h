#pragma once
// The check that whatever draws the module's pictures makes first: a picture that the drawing
// code could misread is refused, not drawn wrong.
#include "ResourceModule.h"
#include <string>

namespace zarvo::resources {

// Fails, with the first problem naming the picture, unless every picture is an 8-bit BMP with a
// colour table that keeps its rule.
Result<void, std::string> CheckModulePictures(const ResourceModule& module);

}
