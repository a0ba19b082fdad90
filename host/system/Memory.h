// The process's memory as the system sees it.
#ifndef Memory_h
#define Memory_h

namespace kevhost {

// One heap for every thread of the process. The host's threads read parts
// of a scene and lay out rows of output, which the main thread lets go of
// later: from a heap of their own, what they let go would stay with them,
// where from the one heap it is handed out again to what the main thread
// builds next (a million-object scene's values are the size of its world).
void ShareOneHeap();

// Gives the memory that the heap holds free back to the system. A fork
// copies the page tables of all the memory a process holds, so a process
// that forks often forks faster after it let go of what it no longer uses.
void ReturnFreeMemory();

// Copies the pages that this process still shares with the one it was
// forked from, those it holds only (memory it let go stays let go). Processes
// forked from one parent that each fork often share the pages they never
// wrote, and every fork of each counts them up on the same page records,
// which the processors then hand back and forth; once each holds its own,
// their forks no longer meet.
void OwnMemory();

}  // namespace kevhost

#endif
