#pragma once
// The check that whatever draws the module's pictures makes first: a picture that the drawing
// code could misread is refused, not drawn wrong.
#include "ResourceModule.h"
#include <string>

namespace zarvo::resources {

// Empty when every picture is an 8-bit BMP with a colour table that keeps its rule; else the first
// problem, naming the picture.
std::string CheckModulePictures(const ResourceModule& module);

}
