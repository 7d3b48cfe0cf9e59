/*
 * The tests here check the rules that turn host file names into DOS names, as tables of names and
 * expected results with no files involved. A name is either legal in 8.3 form and shown in upper
 * case, or it is given an alias hashed from the whole name. The tables pin exact aliases because a
 * client may hold on to one, so a change in the hash would show here as a changed name.
 */
#include "platform/dos/DosNames.h"
#include "PlatformTestSupport.h"
#include <gtest/gtest.h>
#include <string>

namespace zarvo {
namespace {

// One name and whether it may stand as it is; label names the test, so it has to be made of
// letters and digits.
struct LegalCase {
    const char* label;
    const char* name;
    bool legal;
};

class LegalNames : public testing::TestWithParam<LegalCase> {};

// The table walks the limits from both sides: eight characters before the dot pass and nine fail,
// three after it pass and four fail. Device names are refused in either case and with any
// extension, so "con.txt" fails, while COM5 and LPT4 lie just past the reserved numbers and pass.
TEST_P(LegalNames, FollowTheEightDotThreeRules)
{
    EXPECT_EQ(IsLegalDosName(GetParam().name), GetParam().legal) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Table, LegalNames,
    testing::Values(LegalCase { "PlainUpper", "README.TXT", true }, LegalCase { "PlainLower", "makefile.am", true },
        LegalCase { "NoExtension", "README", true }, LegalCase { "EightAndThree", "ABCDEFGH.XYZ", true },
        LegalCase { "OneAndOne", "A.B", true }, LegalCase { "PunctuationAllowed", "A~1$_-!.#@%", true },
        LegalCase { "NineCharName", "ABCDEFGHI.TXT", false }, LegalCase { "FourCharExtension", "ABC.DEFG", false },
        LegalCase { "TwoDots", "A.B.C", false }, LegalCase { "TrailingDot", "README.", false },
        LegalCase { "LeadingDot", ".profile", false }, LegalCase { "OnlyDots", "..", false },
        LegalCase { "Blank", "A B.TXT", false }, LegalCase { "TrailingBlank", "AB ", false },
        LegalCase { "Plus", "A+B.TXT", false }, LegalCase { "Comma", "A,B", false },
        LegalCase { "Brackets", "A[1].TXT", false }, LegalCase { "Semicolon", "A;B", false },
        LegalCase { "Equals", "A=B", false }, LegalCase { "NonAscii", "\xC3\xA9T\xC3\xA9.TXT", false },
        LegalCase { "ControlChar", "A\tB", false }, LegalCase { "Empty", "", false },
        LegalCase { "DeviceCon", "CON", false }, LegalCase { "DeviceWithExtension", "con.txt", false },
        LegalCase { "DeviceCom4", "COM4.X", false }, LegalCase { "DeviceLpt3", "lpt3", false },
        LegalCase { "DeviceLock", "LOCK$", false }, LegalCase { "NotDeviceCom5", "COM5", true },
        LegalCase { "NotDeviceLonger", "CONS.TXT", true }, LegalCase { "NotDeviceLpt4", "LPT4.TXT", true }),
    [](const auto& info) { return std::string(info.param.label); });

// The name is a std::string so that the table can build names of 254 and 300 bytes. In the table a
// literal is split before "a" because a hex escape would otherwise take that letter as one more
// digit.
struct AliasCase {
    const char* label;
    std::string name;
    const char* alias;
};

class Aliases : public testing::TestWithParam<AliasCase> {};

// An alias is the first character in upper case, five hashed characters, a tilde and one more,
// then the extension: "longfilename.txt" gives L, NHQX6, ~, C and .TXT. A first byte that is no
// letter or digit becomes "_", as in ".dot". An extension that is too long or holds a character
// not allowed is left out, so "x.html" gives XKCW69~8.
TEST_P(Aliases, AgreeWithSambaMangling)
{
    EXPECT_EQ(DosAlias(GetParam().name), GetParam().alias) << GetParam().name;
}

// The first five as Samba 4.17 shows them; the others worked out from the same rules.
INSTANTIATE_TEST_SUITE_P(Table, Aliases,
    testing::Values(AliasCase { "LongFileName", "longfilename.txt", "LNHQX6~C.TXT" },
        AliasCase { "BlanksAndDigits", "Holiday Photo 2024.jpg", "HCRV1I~L.JPG" },
        AliasCase { "FourCharExtensionDropped", "x.html", "XKCW69~8" },
        AliasCase { "DeviceName", "CON.txt", "CSHOFG~F.TXT" },
        AliasCase { "CaseCollision", "readme.txt", "RGHOGC~F.TXT" },
        AliasCase { "DotFileWithExtension", ".dot", "_AQSP7~9.DOT" },
        AliasCase { "DotFileLongTail", ".bashrc", "_J265M~E" },
        AliasCase { "LastDotCounts", "archive.tar.gz", "A8G37E~6.GZ" }, AliasCase { "TwoDots", "a.b.c", "A1KYDY~M.C" },
        AliasCase { "PlusInName", "ab+c.txt", "AOEZQM~I.TXT" },
        AliasCase { "LeadingPlus", "+plus.txt", "_W7UQJ~8.TXT" },
        AliasCase { "PlusInExtension", "data.t+t", "DTR5KA~E" }, AliasCase { "TrailingDot", "trailing.", "TGUB0O~D" },
        AliasCase { "NineChars", "ABCDEFGHI.TXT", "AV0X4T~Y.TXT" }, AliasCase { "DeviceAlone", "LPT1", "LK8OWQ~K" },
        AliasCase { "AccentedLetters", "r\xC3\xA9sum\xC3\xA9.doc", "RENYSR~M.DOC" },
        AliasCase { "HashStopsAt255Bytes", std::string(300, 'x'), "XA0O5Y~7" },
        AliasCase { "Exactly254Bytes", std::string(254, 'x'), "X90KO3~H" }),
    [](const auto& info) { return std::string(info.param.label); });

// Only well-formed UTF-8 is upper-cased as a character; every byte of anything else is hashed as
// it is, overlong forms (another way of writing '/' or 'a') included.
INSTANTIATE_TEST_SUITE_P(NotUtf8, Aliases,
    testing::Values(AliasCase { "LeadByteF8", "\xF8\x80\x80.txt", "_BD6ZF~3.TXT" },
        AliasCase { "OverlongSlashTwoBytes", "\xC0\xAF", "_IXYX2~Q" },
        AliasCase { "OverlongSlashThreeBytes", "\xE0\x80\xAF", "_BCFJQ~G" },
        AliasCase { "OverlongLetterNotUpperCased", "\xE0\x81\xA1", "_BMF5J~P" },
        AliasCase { "OverlongSlashFourBytes", "\xF0\x80\x80\xAF", "_LEBR8~A" },
        AliasCase { "Surrogate", "\xED\xA0\x80x", "_PUV24~U" },
        AliasCase { "AboveLastCodePoint", "\xF4\x90\x80\x80", "_ZCMVB~T" },
        AliasCase { "LetterAfterACutSequence",
            "\xE0\x80"
            "a",
            "_O64H8~M" },
        AliasCase { "ThreeByteLetterUpperCased", "\xE1\xBA\xA1", "_IK22A~8" }),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ShownNames, LegalNamesAreUpperCasedAndOthersAliased)
{
    // Legal as it stands, with eight characters and two, so it is just put in upper case; no hash
    // is involved.
    EXPECT_EQ(ShownDosName("Makefile.am"), "MAKEFILE.AM");
    EXPECT_EQ(ShownDosName("a.b"), "A.B");
    EXPECT_EQ(ShownDosName("longfilename.txt"), "LNHQX6~C.TXT");
    // The hash takes in no more than 255 bytes, so long names that agree up to there share one
    // alias. With 254 bytes the table above expects a different one.
    EXPECT_EQ(ShownDosName(std::string(300, 'x')), ShownDosName(std::string(255, 'x')));
}

}
}
