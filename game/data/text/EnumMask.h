// Text helpers: localised strings, number formats, masks.
#pragma once

namespace tidewake {

// Marks an enumeration field to be edited as a bit mask in the editor; no run-time behaviour.
struct EnumMask {};

}  // namespace tidewake
