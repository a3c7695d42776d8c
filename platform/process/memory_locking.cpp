#include "platform/process/memory_locking.h"

int _go32_dpmi_lock_code(void*, unsigned long) { return 0; }
int _go32_dpmi_lock_data(void*, unsigned long) { return 0; }
