#include "windowing/PointerGrab.h"

namespace tintora
{

PickKey PickKeyFromKeysym(quint32 keysym)
{
    switch (keysym) {
    case 0xFF51: // Left
    case 0xFF96: // KP_Left
        return PickKey::Left;
    case 0xFF53: // Right
    case 0xFF98: // KP_Right
        return PickKey::Right;
    case 0xFF52: // Up
    case 0xFF97: // KP_Up
        return PickKey::Up;
    case 0xFF54: // Down
    case 0xFF99: // KP_Down
        return PickKey::Down;
    case 0xFF0D: // Return
    case 0xFF8D: // KP_Enter
    case 0x0020: // space
    case 0xFF80: // KP_Space
        return PickKey::Take;
    case 0xFF1B: // Escape
        return PickKey::Cancel;
    case 0x0031: // 1
    case 0xFFB1: // KP_1
        return PickKey::Sample1;
    case 0x0033: // 3
    case 0xFFB3: // KP_3
        return PickKey::Sample3;
    case 0x0035: // 5
    case 0xFFB5: // KP_5
        return PickKey::Sample5;
    default:
        return PickKey::None;
    }
}

} // namespace tintora
