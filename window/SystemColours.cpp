#include "SystemColours.h"

namespace zarvo {

SystemColours ReadSystemColours(const QPalette& palette)
{
    return { palette.color(QPalette::Active, QPalette::Base), palette.color(QPalette::Active, QPalette::Highlight),
        palette.color(QPalette::Active, QPalette::Text), palette.color(QPalette::Active, QPalette::HighlightedText) };
}

}
