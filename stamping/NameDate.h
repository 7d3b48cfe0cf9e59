#pragma once
// The date and time in a file's name: a pattern of %Y %m %d %H %M %S and literal text, or the
// forms cameras, phones and screenshot tools give their files.
#include "DateSource.h"
#include "base/Result.h"
#include "platform/dos/DosDateTime.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// A date as a name holds it, with the milliseconds where the form has them.
struct NameDate {
    CivilTime local;
    long nanoseconds { 0 };
};

// %Y four digits, %m %d %H %M %S two each, %L three (milliseconds), %% a '%'; anything else is
// literal text, matched without regard to ASCII case. Looked for anywhere in the name, but a
// number is taken whole: a match neither starts after a digit nor ends before one where its own
// ends with a field. Without %H, %M and %S the time is noon.
class NamePattern {
public:
    // The pattern, or what is wrong with it (an unknown field, one given twice, no %Y, %m or %d).
    static Result<NamePattern, std::string> Parse(std::string_view text);
    // The first place in the name where the pattern finds a real date (its fields in range).
    std::optional<NameDate> Find(std::string_view name) const;

    struct Piece {
        char field { 0 }; // 'Y', 'm', 'd', 'H', 'M', 'S', 'L'; 0 for literal text
        std::string literal;
    };

private:
    std::optional<NameDate> MatchAt(std::string_view name, size_t at) const;
    std::vector<Piece> m_pieces;
};

// The forms looked for without a pattern, in the order tried: IMG_20240315_101500 (and VID_,
// PXL_ with milliseconds, or none), 2024-03-15 10.15.00, 2024-03-15_10-15-00, Screenshot
// 2024-03-15 at 10.15.00, IMG-20240315-WA0001 (a date alone: noon).
const std::vector<NamePattern>& CommonNameForms();

// Each file's moment from the date in its host name, read as local time; a name without one is
// skipped (NameHoldsNoDate), and so is a local time the clocks skip (NameTimeSkipped).
class NameDateSource final : public MomentSource {
public:
    // The common forms.
    NameDateSource();
    explicit NameDateSource(NamePattern pattern);
    Result<timespec, StampSkip> MomentFor(const StampCandidate& file) override;

private:
    std::vector<NamePattern> m_patterns;
};

}
