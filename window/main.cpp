// zarvo-window: the window of Zarvo. Its help and version need neither display nor module;
// nothing is shown unless there is a display and the resource module is sound.
#include "StartDirectory.h"
#include "WindowCommandLine.h"
#include "Zarvo.h"
#include "messages/ProgramVersion.h"
#include "platform/host/HostProcess.h"
#include "platform/host/HostSystem.h"
#include "platform/host/ProgramFiles.h"
#include "resources/ModulePictures.h"
#include <cstdio>

namespace {

int Print(const std::string& text)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) != 0 || !written) {
        std::fprintf(stderr, "zarvo-window: cannot write to standard output\n");
        return zarvo::WindowExit::CannotStart;
    }
    return 0;
}

}

int main(int argc, char** argv)
{
    using namespace zarvo;
    const WindowCommandLine asked = ParseWindowCommandLine({ argv + 1, argv + argc });
    switch (asked.ask) {
    case WindowAsk::Help:
        return Print(WindowHelpText());
    case WindowAsk::Version:
        return Print(VersionText("zarvo-window"));
    case WindowAsk::BadUsage:
        std::fprintf(stderr, "%s\n", asked.fault.c_str());
        return WindowExit::BadUsage;
    case WindowAsk::Open:
        break;
    }
    // The toolkit aborts without a display to connect to; a platform named for it is its own.
    if (!DisplayAvailable() && !VariableSet("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "zarvo-window: no display (DISPLAY and WAYLAND_DISPLAY are unset)\n");
        return WindowExit::NoDisplay;
    }
    const auto files = ProgramFiles::Find(argv[0]);
    if (!files.ok()) {
        std::fprintf(stderr, "zarvo-window: %s\n", files.error().c_str());
        return WindowExit::CannotStart;
    }
    auto module = ResourceModule::Load(files.value());
    if (!module.ok()) {
        std::fprintf(stderr, "zarvo-window: %s\n", module.error().c_str());
        return WindowExit::CannotStart;
    }
    // The window draws the pictures: a picture it could misread stops it here.
    const auto pictures = resources::CheckModulePictures(module.value());
    if (!pictures.ok()) {
        std::fprintf(stderr, "zarvo-window: %s\n", pictures.error().c_str());
        return WindowExit::CannotStart;
    }
    // The drives and the current one, from the working directory or the directory asked for.
    const StartPlace place = EnterStartPlace(asked.directory);
    if (!place.drives.ok()) {
        std::fprintf(
            stderr, "zarvo-window: %s\n", DosFailureText("cannot read the drives", place.drives.error()).c_str());
        return WindowExit::CannotStart;
    }
    if (place.refused)
        std::fprintf(stderr, "zarvo-window: %s; opening in the current directory\n", place.refused->c_str());
    // The toolkit sees the program's name alone: none of its own options is taken, nor is a DIR
    // after "--" read as one.
    int toolkitArgc = 1;
    Zarvo application(toolkitArgc, argv, module.value(), files.value().HelpDocument());
    return application.Run();
}
