/*
 * Sorts a menu command's id into the route that carries it out.
 */
#include "FileListMenu.h"

namespace zarvo {

FileListCommandRoute RouteOf(int id)
{
    // The enum has a fixed underlying type, so any int may be cast to it. An id that is no
    // enumerator, such as a separator's 0, matches no case and ends as Unknown.
    switch (static_cast<FileListCommand>(id)) {
    case FileListCommand::SelectAll:
        return FileListCommandRoute::SelectAll;
    case FileListCommand::SelectNone:
        return FileListCommandRoute::SelectNone;
    case FileListCommand::Copy:
    case FileListCommand::Move:
    case FileListCommand::Rename:
    case FileListCommand::Delete:
    case FileListCommand::Properties:
        return FileListCommandRoute::MainWindowCommand;
    case FileListCommand::ViewFile:
        return FileListCommandRoute::ViewFile;
    case FileListCommand::StampFiles:
        return FileListCommandRoute::StampFiles;
    }
    return FileListCommandRoute::Unknown;
}

}
