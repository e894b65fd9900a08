#include "viewer/shell/app_state.h"

namespace zek::sarvex {

AppState& appState()
{
    static AppState state;
    return state;
}

} // namespace zek::sarvex
