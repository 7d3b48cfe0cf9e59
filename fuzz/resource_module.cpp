// The reader of the resource module. The input is the module's data before its seal. Sealed
// and loaded as the program loads it, a module that loads holds the texts and pictures the
// reader finds in the data, and its pictures pass or fail their check without reading outside
// them. Any one byte changed in the sealed file breaks the seal. The string table of the data,
// where the reader finds one, written back line by line reads the same.
#include "FuzzSupport.h"
#include "ScratchDrive.h"
#include "resources/MessageRules.h"
#include "resources/ModulePictures.h"
#include "resources/ModuleSeal.h"
#include "resources/PictureNames.h"
#include "resources/RccReader.h"
#include "resources/ResourceModule.h"
#include "resources/StringTable.h"
#include <algorithm>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>

using namespace zarvo;
using namespace zarvo::resources;

namespace {

// What the program loads is what the reader finds in the data: the texts and the pictures.
void CheckLoaded(std::span<const uint8_t> unsealed, const std::vector<uint8_t>& sealed)
{
    const std::string path = fuzz::ScratchDrive::Get().Work() + "/zarvo1.rcc";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(sealed.data()), static_cast<std::streamsize>(sealed.size()));
    const auto module = ResourceModule::LoadFile(path);
    if (!module.ok())
        return;
    const auto reader = RccReader::Open(unsealed);
    FUZZ_REQUIRE(reader.ok());
    const auto strings = reader.value().Find("strings.txt");
    FUZZ_REQUIRE(strings.ok());
    const auto texts
        = ReadStringTexts({ reinterpret_cast<const char*>(strings.value().data()), strings.value().size() });
    FUZZ_REQUIRE(texts.ok());
    for (const auto& rule : TextRules())
        FUZZ_REQUIRE(module.value().LoadString(rule.id) == texts.value().at(rule.id));
    for (std::string_view name : PictureNames) {
        const auto picture = reader.value().Find("pictures/" + std::string(name) + ".bmp");
        FUZZ_REQUIRE(picture.ok());
        const auto& bytes = module.value().PictureBytes(name);
        FUZZ_REQUIRE(std::equal(bytes.begin(), bytes.end(), picture.value().begin(), picture.value().end()));
    }
    (void)CheckModulePictures(module.value());
}

void CheckFound(std::span<const uint8_t> file, std::span<const uint8_t> found)
{
    FUZZ_REQUIRE(found.data() >= file.data() && found.data() + found.size() <= file.data() + file.size());
}

void CheckStringTable(std::string_view source)
{
    const StringTable table = ParseStringTable(source);
    std::string written;
    for (const auto& [id, text] : table.texts) {
        // A text that ends in CR, or holds a line end, cannot stand on a line of its own.
        if (text.find('\n') != std::string::npos || (!text.empty() && text.back() == '\r'))
            return;
        written += std::to_string(id) + '\t' + text + '\n';
    }
    const StringTable again = ParseStringTable(written);
    FUZZ_REQUIRE(again.problems.empty());
    FUZZ_REQUIRE(again.texts == table.texts);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size + SealSize > MaxModuleBytes)
        return 0;
    const std::span<const uint8_t> unsealed(data, size);
    const std::vector<uint8_t> sealed = SealModule(unsealed);
    const auto sealedSize = CheckSeal(sealed);
    FUZZ_REQUIRE(sealedSize.ok() && sealedSize.value() == size);
    CheckLoaded(unsealed, sealed);

    if (!sealed.empty()) {
        std::vector<uint8_t> damaged = sealed;
        const size_t at = size == 0 ? 0 : data[0] % damaged.size();
        damaged[at] ^= static_cast<uint8_t>(size == 0 ? 1 : (data[size - 1] | 1));
        FUZZ_REQUIRE(!CheckSeal(damaged).ok());
    }

    const auto reader = RccReader::Open(unsealed);
    if (!reader.ok())
        return 0;
    for (std::string_view path : { "strings.txt", "pictures/Page.bmp", "pictures", "pictures/", "/strings.txt", "" }) {
        const auto found = reader.value().Find(path);
        if (found.ok())
            CheckFound(unsealed, found.value());
    }
    if (const auto strings = reader.value().Find("strings.txt"); strings.ok())
        CheckStringTable({ reinterpret_cast<const char*>(strings.value().data()), strings.value().size() });
    return 0;
}
