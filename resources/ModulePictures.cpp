#include "ModulePictures.h"
#include "Bmp.h"
#include "PictureRules.h"

namespace zarvo::resources {

Result<void, std::string> CheckModulePictures(const ResourceModule& module)
{
    for (const PictureRule& rule : PictureRules()) {
        const auto decoded = DecodeBmp(module.PictureBytes(rule.name));
        if (!decoded.ok())
            return "its picture \"" + rule.name + "\" is not an 8-bit BMP with a colour table (" + decoded.error()
                + ")";
        // The rule's check lists every problem; the first is enough to refuse the picture.
        const auto problems = CheckPicture(rule, decoded.value());
        if (!problems.empty())
            return "its picture \"" + rule.name + "\" breaks its rule (" + problems.front() + ")";
    }
    return {};
}

}
