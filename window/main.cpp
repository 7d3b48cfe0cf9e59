// zarvo-window: the window of Zarvo. Nothing is shown unless the resource module is sound.
#include "Zarvo.h"
#include "platform/dos/DosDrives.h"
#include "platform/host/DosResult.h"
#include "platform/host/ProgramFiles.h"
#include "resources/ModulePictures.h"
#include <cstdio>

int main(int argc, char** argv)
{
    using namespace zarvo;
    const auto files = ProgramFiles::Find(argv[0]);
    if (!files.ok()) {
        std::fprintf(stderr, "zarvo-window: %s\n", files.error().c_str());
        return 1;
    }
    auto module = ResourceModule::Load(files.value());
    if (!module.ok()) {
        std::fprintf(stderr, "zarvo-window: %s\n", module.error().c_str());
        return 1;
    }
    // The window draws the pictures: a picture it could misread stops it here.
    const auto pictures = resources::CheckModulePictures(module.value());
    if (!pictures.ok()) {
        std::fprintf(stderr, "zarvo-window: %s\n", pictures.error().c_str());
        return 1;
    }
    // The drives and the current one, from the working directory the window starts in.
    if (const DosStatus drives = InitialiseDrives(); !drives.ok()) {
        std::fprintf(stderr, "zarvo-window: %s\n", DosFailureText("cannot read the drives", drives.error()).c_str());
        return 1;
    }
    Zarvo application(argc, argv, module.value(), files.value().HelpDocument());
    return application.Run();
}
