// The process's memory as the system sees it.
#ifndef Memory_h
#define Memory_h

namespace kevhost {

// Gives the memory that the heap holds free back to the system. A fork
// copies the page tables of all the memory a process holds, so a process
// that forks often forks faster after it let go of what it no longer uses.
void ReturnFreeMemory();

}  // namespace kevhost

#endif
