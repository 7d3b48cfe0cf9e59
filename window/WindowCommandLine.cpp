/*
 * Turns the arguments into one WindowCommandLine record and holds the help text. The parser makes
 * a single pass from left to right, and the first bad argument ends it with a fault. Help and
 * version requests are only noted, so a fault after them still wins.
 */
#include "WindowCommandLine.h"
#include "messages/ProgramVersion.h"

namespace zarvo {

namespace {

// Builds a fresh record, so a directory or request noted earlier is dropped.
WindowCommandLine Fault(const std::string& what)
{
    return { WindowAsk::BadUsage, std::nullopt, "zarvo-window: " + what + " (try zarvo-window --help)" };
}

}

WindowCommandLine ParseWindowCommandLine(const std::vector<std::string>& args)
{
    WindowCommandLine asked;
    bool operandsOnly = false;
    for (const std::string& arg : args) {
        // Only the first "--" is taken as the marker; a second one is a directory name.
        if (!operandsOnly && arg == "--") {
            operandsOnly = true;
        } else if (!operandsOnly && (arg == "--help" || arg == "-h")) {
            asked.ask = WindowAsk::Help;
        } else if (!operandsOnly && arg == "--version") {
            // Help wins over version in either order.
            if (asked.ask != WindowAsk::Help)
                asked.ask = WindowAsk::Version;
        } else if (!operandsOnly && arg.size() > 1 && arg[0] == '-') {
            // A lone "-" does not come here but counts as a directory, as does "-x" after "--".
            return Fault("unknown option '" + arg + "'");
        } else if (asked.directory) {
            return Fault("one DIR at most, '" + arg + "' is another");
        } else {
            asked.directory = arg;
        }
    }
    return asked;
}

std::string WindowHelpText()
{
    return "usage: zarvo-window [DIR]\n"
           "       zarvo-window --help | --version\n"
           "\n"
           "The window of Zarvo "
        + std::string(ZarvoVersion)
        + ": stamps files with a chosen last-written date and time,\n"
          "backs up and restores their dates, and copies, moves, deletes and renames them. It opens in\n"
          "DIR, or in the working directory; a DIR that cannot be entered is said and left.\n"
          "\n"
          "Options:\n"
          "  -h, --help     print this help and exit\n"
          "      --version  print the version and the licence and exit\n"
          "\n"
          "Keys: F1 help, Ctrl+O load settings, Ctrl+S save them, Ctrl+Q quit; Alt and a menu's\n"
          "underlined letter open it.\n"
          "Exit status: 0 the window was closed, 1 it could not start, 2 bad usage, 3 no display.\n";
}

}
