#pragma once
// What the user hears of a scan that listed nothing: the pattern it refused, or the directory
// it could not read whole.
#include "ScanSummary.h"
#include "messages/Messages.h"

namespace zarvo {

void ReportFailedScan(const ScanSummary& scan, Messages& messages);

}
