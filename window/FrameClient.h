#pragma once
// What the frame asks of the window it holds as its client: whether the program may close, and
// the menu commands that the client carries out. Every menu command reaches the frame's one
// dispatch point; the commands the frame does not handle itself go here.
#include <optional>

namespace zarvo {

class FrameClient {
public:
    virtual ~FrameClient() = default;
    // Asked before the frame closes; false keeps the program running.
    virtual bool CanClose() = 0;
    virtual bool HandlesCommand(int id) const = 0;
    virtual void Command(int id) = 0;
    // The check mark of a command that shows one; nothing for the others.
    virtual std::optional<bool> CommandChecked(int) const { return std::nullopt; }
};

}
