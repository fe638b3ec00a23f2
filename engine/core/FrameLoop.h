#pragma once
// The order of one frame (Engine::RunFrame), fixed here and kept:
//
//  1. Time: the clock gives the frame's real time; deltaTime = min(real step, maximumDeltaTime)
//     * timeScale; time, unscaledTime, realtimeSinceStartup and frameCount advance.
//  2. Start pass: Start for every enabled, active component that has not started.
//  3. Fixed steps, as many as the scaled time owes (none at time scale 0), each:
//       FixedUpdate on every behaviour (creation order), the physics step
//       (EngineSystem::FixedStep), trigger and collision callbacks (AfterFixedStep), then the
//       routines waiting on WaitForFixedUpdate.
//  4. Input (EngineSystem::PollInput).
//  5. Start pass again (for what the fixed steps created).
//  6. Update on every behaviour, in creation order.
//  7. Routines: those whose wait is over resume, in the order they were started.
//  8. Invoke / InvokeRepeating calls that are due in scaled time, by due time, first in first out.
//  9. LateUpdate on every behaviour.
// 10. Systems after LateUpdate (the tween kit, the interface layout).
// 11. Rendering (EngineSystem::Render).
// 12. Routines waiting on WaitForEndOfFrame.
// 13. Destruction: delayed destroys that are due, then everything Destroy queued this frame.
// 14. End of frame (EngineSystem::EndOfFrame): the preference store commits the frame's writes.
//
// Behaviours created during a pass take part from the next pass that runs after their Start.
#include "engine/core/Engine.h"
