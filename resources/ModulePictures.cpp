#include "ModulePictures.h"
#include "Bmp.h"
#include "PictureRules.h"

namespace zarvo::resources {

std::string CheckModulePictures(const ResourceModule& module)
{
    for (const PictureRule& rule : PictureRules()) {
        const DecodedBmp decoded = DecodeBmp(module.PictureBytes(rule.name));
        if (!decoded.ok())
            return "its picture \"" + rule.name + "\" is not an 8-bit BMP with a colour table (" + decoded.problem + ")";
        const auto problems = CheckPicture(rule, decoded.bitmap);
        if (!problems.empty())
            return "its picture \"" + rule.name + "\" breaks its rule (" + problems.front() + ")";
    }
    return {};
}

}
