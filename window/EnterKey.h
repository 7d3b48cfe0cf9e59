#pragma once
// What Enter does in the main window: it acts on the control that has the focus.
namespace zarvo {

enum class EnterAction {
    EnterDirectory, // Directories: as a double click on the item
    ApplyPattern, // the file-type field: the typed pattern at once, without waiting for the refresh
    TakeDrive, // Drives: the drive shown becomes the current one
    PressDefaultButton, // anywhere else: S T A M P
};

// The action for the template control `id` that has the focus; 0 for none.
EnterAction EnterActionFor(int id);

}
