#pragma once

namespace zarvo {

// The main window's delayed rescan: "Working...", wait cursor, and the scan 200 ms later.
class RefreshRequest {
public:
    virtual ~RefreshRequest() = default;
    virtual void RequestRefresh() = 0;
};

}
