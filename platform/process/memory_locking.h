#ifndef STRATOFIRE_PLATFORM_PROCESS_MEMORY_LOCKING_H
#define STRATOFIRE_PLATFORM_PROCESS_MEMORY_LOCKING_H

// The DOS extender's calls that pin interrupt-time code and data in physical memory.
// Linux runs timer callbacks on an ordinary thread and never pages them out from under
// an interrupt, so these keep the callers' shape and do nothing. They report success (0).
int _go32_dpmi_lock_code(void* address, unsigned long size);
int _go32_dpmi_lock_data(void* address, unsigned long size);

#endif
