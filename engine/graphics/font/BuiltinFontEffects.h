#pragma once

class FontEffectRegistry;

// Registers every font effect the engine knows under its name.
void Register_Builtin_Font_Effects(FontEffectRegistry& registry);
