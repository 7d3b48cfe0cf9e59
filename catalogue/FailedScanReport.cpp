/*
 * Shows one message for a failed scan; a refused pattern takes precedence, and the directory is
 * named only without one.
 */
#include "FailedScanReport.h"
#include "messages/MessageIds.h"

namespace zarvo {

void ReportFailedScan(const ScanSummary& scan, Messages& messages)
{
    if (!scan.refusedPattern.empty())
        messages.ShowMessage(msg::PatternTooLong, scan.refusedPattern);
    else
        messages.ShowMessage(msg::DirectoryUnreadable, scan.directory);
}

}
