/*
 * Copies attributes between two open files by listing the names on the source, then reading and
 * setting them one at a time. Sizes are asked before contents, so both readers allow for the data
 * changing between the two calls. A failure part-way leaves the attributes already set in place.
 */
#include "UserAttributes.h"
#include "HostCalls.h"
#include "HostErrors.h"
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

namespace {

bool NoStore(int error)
{
    return error == ENOTSUP || error == EOPNOTSUPP;
}

// The names, NUL-separated; empty where the file system keeps none. A list that grows between
// asking its size and reading it is asked again.
DosResult<std::string> NamesOf(int fd)
{
    for (;;) {
        ssize_t size = host::FlistXattr(fd, nullptr, 0);
        if (size < 0)
            return NoStore(errno) ? DosResult<std::string>(std::string()) : LastHostError();
        std::string names(static_cast<size_t>(size), '\0');
        // A size of 0 would make the second call another size query, so it is skipped.
        ssize_t got = size == 0 ? 0 : host::FlistXattr(fd, names.data(), names.size());
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0)
            return LastHostError();
        // The list may have shrunk since its size was asked; the unused tail is cut off.
        names.resize(static_cast<size_t>(got));
        return names;
    }
}

// nullopt: the attribute went meanwhile.
DosResult<std::optional<std::vector<char>>> ValueOf(int fd, const char* name)
{
    for (;;) {
        ssize_t size = host::FgetXattr(fd, name, nullptr, 0);
        if (size < 0 && errno == ENODATA)
            return std::optional<std::vector<char>>();
        if (size < 0)
            return LastHostError();
        std::vector<char> value(static_cast<size_t>(size));
        ssize_t got = size == 0 ? 0 : host::FgetXattr(fd, name, value.data(), value.size());
        // The value grew after its size was asked, so both calls are repeated.
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0 && errno == ENODATA)
            return std::optional<std::vector<char>>();
        if (got < 0)
            return LastHostError();
        value.resize(static_cast<size_t>(got));
        return std::optional(std::move(value));
    }
}

}

DosStatus CopyUserAttributes(int from, int to)
{
    const std::string names = TRY(NamesOf(from));
    for (size_t at = 0; at < names.size();) {
        // Reads up to the next NUL, which the step below passes over: for "user.a" and "user.b",
        // `at` goes from 0 to 7 to 14 and the loop ends.
        const std::string name(names.c_str() + at);
        at += name.size() + 1;
        // Attributes of other namespaces, such as security., are left behind.
        if (!std::string_view(name).starts_with("user."))
            continue;
        auto value = TRY(ValueOf(from, name.c_str()));
        if (!value)
            continue;
        // Flags of 0 create the attribute or replace one already there. A target without attribute
        // support ends the copy as a success.
        if (host::FsetXattr(to, name.c_str(), value->data(), value->size(), 0) != 0)
            return NoStore(errno) ? DosStatus() : DosStatus(LastHostError());
    }
    return {};
}

}
