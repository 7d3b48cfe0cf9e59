/*
 * Fills a PropertiesModel from the selection, lets the dialog change its boxes, then writes the
 * outcome. An empty selection or Cancel returns before the write.
 */
#include "PropertiesCommand.h"
#include "FileAttributes.h"
#include "catalogue/Formatting.h"

namespace zarvo {

PropertiesOutcome PropertiesCommand(
    CommandContext& context, PropertiesDialog& dialog, const std::string& selectedBytesText)
{
    std::vector<int> positions = context.list.SelectedPositions();
    if (positions.empty())
        return PropertiesOutcome::NothingSelected;
    std::string directory = context.curDir;
    const std::string oneName
        = NameToShow(context.table[static_cast<size_t>(positions[0])], context.snapshot, context.names);
    PropertiesModel model(
        context.table, positions, AbbreviatePath(30, 3, directory), selectedBytesText + " Bytes", oneName);
    // Has to come before Run: until then each box is Clear and the selected text is empty.
    model.ShowAttributes();
    if (dialog.Run(model) == DialogEnd::Cancel)
        return PropertiesOutcome::Cancelled;
    // Taken once after OK, so files that differed before end with the same word.
    const uint8_t word = model.ResultWord();
    const ChangeOutcome outcome = WriteAttributeRun(
        "properties", positions, 0, [word](const FileEntry&) { return word; }, context);
    return outcome == ChangeOutcome::Changed ? PropertiesOutcome::Written : PropertiesOutcome::SomeFailed;
}

}
