/*
 * Ends a run by cancelling the engine and returning its state.
 */
#include "NoCopyDialog.h"

namespace zarvo {

CopyState NoCopyDialog::Run(CopyEngine& engine)
{
    engine.Cancel();
    return engine.State();
}

}
