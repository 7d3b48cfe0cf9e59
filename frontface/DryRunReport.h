#pragma once
// A command run dry: it decides everything as it would and says, file by file, what it would do
// instead of doing it. A file it would fail on or leave gets the message the real run gives.
#include <cstdint>
#include <ctime>
#include <string_view>

namespace zarvo {

// Whether a copy or move would take a name that holds a file now.
enum class WouldReplace { Nothing, AFile };

enum class CarriedBy { Copy, Move };

class DryRunReport {
public:
    virtual ~DryRunReport() = default;
    // Each file by its host name; `destination` the host path the file would take.
    virtual void WouldRestore(std::string_view name, timespec now, timespec restored) = 0;
    virtual void WouldSetAttributes(std::string_view name, uint8_t now, uint8_t given) = 0;
    virtual void WouldCarry(CarriedBy by, std::string_view name, std::string_view destination, WouldReplace replace)
        = 0;
    virtual void WouldDelete(std::string_view name) = 0;
    virtual void WouldRename(std::string_view name, std::string_view newName) = 0;
};

}
