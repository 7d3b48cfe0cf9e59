// zarvo_module_seal IN OUT: writes the resource data IN with its seal appended to OUT.
#include "platform/host/HostFiles.h"
#include "resources/ModuleSeal.h"
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    using namespace zarvo::resources;
    if (argc != 3) {
        std::fputs("usage: zarvo_module_seal IN OUT\n", stderr);
        return 2;
    }
    const auto data = zarvo::ReadWholeFile(argv[1], MaxModuleBytes);
    if (!data.ok()) {
        std::fprintf(
            stderr, "zarvo_module_seal: %s: cannot be read (%s)\n", argv[1], zarvo::DosErrorText(data.error()));
        return 1;
    }
    const std::string& bytes = data.value();
    const auto sealed = SealModule({ reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size() });
    const std::string temporary = std::string(argv[2]) + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    bool ok = file && std::fwrite(sealed.data(), 1, sealed.size(), file) == sealed.size();
    if (file)
        ok = std::fclose(file) == 0 && ok;
    // Renamed into place only when complete: a half-written module never stands beside zarvo.
    if (!ok || std::rename(temporary.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "zarvo_module_seal: %s: cannot be written\n", argv[2]);
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
