#pragma once
// Background work that must never compete with the frame: the calling thread gives way to every
// other thread of the machine and runs only on time nobody else wants.

namespace platform {

// Lowers the calling thread to the idle class (Linux) and answers whether it could; elsewhere it
// leaves the thread as it is and answers false.
bool RunCallingThreadWhenIdle();

}  // namespace platform
