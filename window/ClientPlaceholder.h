#pragma once
// The frame's client until the main window takes its place: an empty area in the window colour
// that handles no command and never keeps the program from closing.
#include "FrameClient.h"
#include <QWidget>

namespace zarvo {

class ClientPlaceholder final : public QWidget, public FrameClient {
    Q_OBJECT
public:
    explicit ClientPlaceholder(QWidget* parent = nullptr);

    bool CanClose() override { return true; }
    bool HandlesCommand(int) const override { return false; }
    void Command(int) override {}
};

}
