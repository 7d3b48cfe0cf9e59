#pragma once
// What a command has done, file by file, as each act succeeds: the front end may name each file
// (the command line's --verbose). None by default: then nothing is said beyond the usual.
#include "frontface/DryRunReport.h"
#include <cstdint>
#include <ctime>
#include <string_view>

namespace zarvo {

enum class DatedBy { Stamp, Restore };

class DoneReport {
public:
    virtual ~DoneReport() = default;
    // Each file by its host name; `destination` the host path the file took.
    virtual void Dated(DatedBy by, std::string_view name, timespec was, timespec now) = 0;
    virtual void SetAttributes(std::string_view name, uint8_t was, uint8_t now) = 0;
    virtual void Carried(CarriedBy by, std::string_view name, std::string_view destination) = 0;
    virtual void Deleted(std::string_view name) = 0;
    virtual void Renamed(std::string_view name, std::string_view newName) = 0;
    // Given back what it had before the run undone.
    virtual void Undid(std::string_view name) = 0;
};

}
