#pragma once
// The frame's caption as the settings see it: the main window exists before its frame, so the
// caption is handed on once the frame is there.
#include "settings/DocumentTitle.h"

namespace zarvo {

class CaptionRelay final : public DocumentTitle {
public:
    void Attach(DocumentTitle& caption) { m_caption = &caption; }
    void SetDocTitle(std::string_view docTitle, int index) override
    {
        if (m_caption)
            m_caption->SetDocTitle(docTitle, index);
    }

private:
    DocumentTitle* m_caption { nullptr };
};

}
