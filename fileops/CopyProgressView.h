#pragma once
// What the copy dialog shows while a run goes: the state word, the source and the destination
// as shown, and the gauge.
#include <string_view>

namespace zarvo {

enum class CopyField { State, Source, Destination }; // fields 309, 310, 311

class CopyProgressView {
public:
    virtual ~CopyProgressView() = default;
    virtual void SetField(CopyField field, std::string_view text) = 0;
    virtual void SetGauge(int percent) = 0; // 0 to 100
};

}
