#pragma once

// The Direct3D 9 and 8 renderers keep their ids and their place in the
// renderer fallback, but Direct3D exists only on Windows: starting one goes
// as far as asking the library manager for its library, which cannot be
// found here, and fails the way it fails on a machine without Direct3D
// ("Cannot find D3D9.dll"). The screen creation then tries the next renderer.
//
// Always throws Nimbo::Exception. `version` is 9 or 8.
[[noreturn]] void Start_Direct3D_Renderer(int version);
